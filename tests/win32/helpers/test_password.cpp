// A test-only "password.cpl": its VerifyScreenSavePwd passes or fails as the
// file password-answer.txt beside it says ("pass" or anything else), and
// notes every call in password-calls.txt beside it. Copied as "mpr.dll" it
// stands in for the change-password library too, and notes those calls the
// same way.
#include <windows.h>

#include <string>

namespace {

std::wstring besideThisLibrary(const wchar_t* name) {
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                           GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&besideThisLibrary), &self);
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(self, path, MAX_PATH);
    std::wstring p(path);
    const auto slash = p.find_last_of(L"\\/");
    return (slash == std::wstring::npos ? std::wstring() : p.substr(0, slash + 1)) + name;
}

void note(const std::string& line) {
    HANDLE log = CreateFileW(besideThisLibrary(L"password-calls.txt").c_str(), FILE_APPEND_DATA,
                             FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, 0, nullptr);
    if (log == INVALID_HANDLE_VALUE) return;
    const std::string text = line + "\r\n";
    DWORD written = 0;
    WriteFile(log, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(log);
}

}  // namespace

extern "C" __declspec(dllexport) DWORD WINAPI PwdChangePasswordA(LPCSTR, HWND, DWORD, LPVOID) {
    note("change");
    return 0;
}

extern "C" __declspec(dllexport) BOOL WINAPI VerifyScreenSavePwd(HWND owner) {
    char answer[16] = {};
    DWORD got = 0;
    HANDLE f = CreateFileW(besideThisLibrary(L"password-answer.txt").c_str(), GENERIC_READ,
                           FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f != INVALID_HANDLE_VALUE) {
        ReadFile(f, answer, sizeof(answer) - 1, &got, nullptr);
        CloseHandle(f);
    }
    const bool pass = std::string(answer, got).rfind("pass", 0) == 0;
    note(std::string(pass ? "pass" : "fail") + (IsWindow(owner) ? " owner" : " no-owner"));
    // The high half of the result must not count: only the low 16 bits say
    // whether the check passed.
    return pass ? 0x00010001 : 0x00010000;
}
