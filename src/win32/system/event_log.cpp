#include "system/event_log.h"

#include <windows.h>

#include <string>

namespace snakes::win32 {

namespace {

HANDLE openLog() {
    wchar_t path[MAX_PATH];
    const DWORD n = GetEnvironmentVariableW(L"SNAKES_LADDERS_LOG", path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return INVALID_HANDLE_VALUE;
    return CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

void logEvent(std::string_view line) {
    static const HANDLE log = openLog();
    if (log == INVALID_HANDLE_VALUE) return;
    std::string text(line);
    text += "\n";
    DWORD written = 0;
    // Appends are atomic: lines of two saver processes do not mix.
    WriteFile(log, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

}  // namespace snakes::win32
