#include "system/registry.h"

#include <vector>

#include "host/registry_value.h"
#include "system/win_text.h"

namespace snakes::win32 {

std::string readRegistryValue(HKEY root, const std::string& subKey, const std::string& valueName) {
    HKEY key = nullptr;
    // As the classic reading does, the open's result is not examined: a key
    // that does not open leaves a null handle, whose query then fails.
    RegOpenKeyA(root, subKey.c_str(), &key);
    std::vector<unsigned char> buffer(kRegistryBufferSize, ' ');
    DWORD type = 0;
    DWORD size = static_cast<DWORD>(buffer.size());
    const LONG rc = key ? RegQueryValueExA(key, valueName.c_str(), nullptr, &type, buffer.data(), &size)
                        : ERROR_FILE_NOT_FOUND;
    if (key) RegCloseKey(key);
    if (rc != ERROR_SUCCESS) return registryValueText(std::nullopt);
    RegistryQuery query;
    query.type = type;
    query.size = size;
    query.bytes = std::span<const unsigned char>(buffer.data(), std::min<std::size_t>(size, buffer.size()));
    return registryValueText(query);
}

namespace {

std::wstring keyPath(const std::string& app, const std::string& section) {
    return L"Software\\" + widen(app) + L"\\" + widen(section);
}

}  // namespace

std::string RegistryStore::get(const std::string& app, const std::string& section,
                               const std::string& key, const std::string& fallback) {
    HKEY k = nullptr;
    if (RegOpenKeyExW(root_, keyPath(app, section).c_str(), 0, KEY_QUERY_VALUE, &k) !=
        ERROR_SUCCESS)
        return fallback;
    const std::wstring name = widen(key);
    DWORD type = 0, bytes = 0;
    std::string result = fallback;
    if (RegQueryValueExW(k, name.c_str(), nullptr, &type, nullptr, &bytes) == ERROR_SUCCESS &&
        (type == REG_SZ || type == REG_EXPAND_SZ) && bytes <= 1024 * 1024) {
        std::vector<unsigned char> data(bytes + 2);
        DWORD got = bytes;
        if (RegQueryValueExW(k, name.c_str(), nullptr, &type, data.data(), &got) == ERROR_SUCCESS) {
            data.resize(std::min<std::size_t>(got, data.size()));
            result = registrySettingText(type, data).value_or(fallback);
        }
    }
    // A value of another type is not a setting this saver wrote: its
    // default stands.
    RegCloseKey(k);
    return result;
}

bool RegistryStore::save(const std::string& app, const std::string& section,
                         const std::string& key, const std::string& value) {
    HKEY k = nullptr;
    if (RegCreateKeyExW(root_, keyPath(app, section).c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                        nullptr, &k, nullptr) != ERROR_SUCCESS)
        return false;
    const std::wstring text = widen(value);
    const LONG rc = RegSetValueExW(k, widen(key).c_str(), 0, REG_SZ,
                                   reinterpret_cast<const BYTE*>(text.c_str()),
                                   static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(k);
    return rc == ERROR_SUCCESS;
}

}  // namespace snakes::win32
