#include "app/win_desktop.h"

#include <mmsystem.h>

#include <cmath>
#include <cstdio>
#include <system_error>

#include "host/app.h"
#include "system/event_log.h"
#include "system/registry.h"
#include "system/system_library.h"
#include "system/win_text.h"

namespace snakes::win32 {

// ---- Password ------------------------------------------------------------------

PasswordOutcome checkScreenSaverPassword(HWND owner) {
    using Verify = BOOL(WINAPI*)(HWND);
    // Loaded at the moment of use and let go afterwards: the library is the
    // system's (from the system folder only), and may be missing.
    if (HMODULE lib = loadSystemLibrary(L"password.cpl")) {
        auto verify = reinterpret_cast<Verify>(
            reinterpret_cast<void*>(GetProcAddress(lib, "VerifyScreenSavePwd")));
        if (verify) {
            const BOOL result = verify(owner);
            FreeLibrary(lib);
            return (static_cast<DWORD>(result) & 0xFFFFu) != 0 ? PasswordOutcome::Passed
                                                                : PasswordOutcome::Failed;
        }
        FreeLibrary(lib);
    }
    return LockWorkStation() ? PasswordOutcome::LockedBySystem
                             : PasswordOutcome::NoCheckAvailable;
}

// ---- Desktop -------------------------------------------------------------------

namespace {

std::wstring moduleFileName() {
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0) return {};
        if (n < buffer.size()) {
            buffer.resize(n);
            return buffer;
        }
        if (buffer.size() > 32768) return {};
        buffer.resize(buffer.size() * 2);
    }
}

// The saver's own path in its long form: started by its short 8.3 name
// (SNAK~H2D.SCR, as older settings pages store it), the system reports that
// name, and the settings key, which follows the file's name, would differ
// from the one a start by the long name uses. Where the long form cannot be
// had (a file system without long names), the path stays as reported.
std::filesystem::path modulePath() {
    const std::wstring reported = moduleFileName();
    if (reported.empty()) return {};
    const DWORD n = GetLongPathNameW(reported.c_str(), nullptr, 0);
    if (n == 0) return std::filesystem::path(reported);
    std::wstring full(n, L'\0');
    const DWORD got = GetLongPathNameW(reported.c_str(), full.data(), n);
    if (got == 0 || got >= n) return std::filesystem::path(reported);
    full.resize(got);
    return std::filesystem::path(full);
}

forms::PixelMapping screenPixelMapping() {
    HDC screen = GetDC(nullptr);
    const int dpiX = GetDeviceCaps(screen, LOGPIXELSX);
    const int dpiY = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return forms::PixelMapping::forDpi(dpiX, dpiY);
}

}  // namespace

WinDesktop::WinDesktop() : exe_(modulePath()), map_(screenPixelMapping()) {}

ScreenMetrics WinDesktop::screen() const {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return ScreenMetrics::fromPixels(
        map_, GetSystemMetrics(SM_CMONITORS), GetSystemMetrics(SM_CXSCREEN),
        GetSystemMetrics(SM_CYSCREEN),
        {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN),
         top + GetSystemMetrics(SM_CYVIRTUALSCREEN)});
}

std::filesystem::path WinDesktop::executableFolder() const { return exe_.parent_path(); }

bool WinDesktop::folderExists(const std::filesystem::path& folder) const {
    std::error_code ec;
    return std::filesystem::is_directory(folder, ec);
}

std::optional<std::string> WinDesktop::passwordSetting() {
    return readRegistryValue(HKEY_CURRENT_USER, "Control Panel\\Desktop", "ScreenSaveUsePassword");
}

bool WinDesktop::verifyPassword() {
    if (onPasswordCheck) onPasswordCheck(true);
    const PasswordOutcome outcome = checkScreenSaverPassword(passwordOwner);
    if (onPasswordCheck) onPasswordCheck(false);
    switch (outcome) {
        case PasswordOutcome::Passed: logEvent("password check passed"); return true;
        case PasswordOutcome::Failed: logEvent("password check failed"); return false;
        case PasswordOutcome::LockedBySystem:
            logEvent("password check: the system locked the workstation");
            return true;
        case PasswordOutcome::NoCheckAvailable:
            logEvent("password check unavailable: the saver keeps running");
            return false;
    }
    return false;
}

void WinDesktop::showCursor(bool show) {
    ShowCursor(show ? TRUE : FALSE);
    logEvent(show ? "cursor shown" : "cursor hidden");
}

void WinDesktop::setSaverRunning(bool running) {
    UINT old = 0;
    SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, running ? 1 : 0, &old, 0);
    logEvent(running ? "saver running" : "saver not running");
}

void WinDesktop::messageBox(const std::string& text, const std::string& caption) {
    logEvent("message box: " + text);
    MessageBoxW(nullptr, widen(text).c_str(), widen(caption).c_str(),
                MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

void WinDesktop::endProgram() {
    logEvent("end");
    ExitProcess(0);
}

std::string WinDesktop::executableName() const { return narrowUtf8(exe_.filename().wstring()); }

void WinDesktop::changePassword(std::int32_t ownerWindow) {
    using Change = DWORD(WINAPI*)(LPCSTR, HWND, DWORD, LPVOID);
    logEvent("change password for window " + std::to_string(ownerWindow));
    HMODULE lib = loadSystemLibrary(L"mpr.dll");
    if (!lib) return;
    if (auto change = reinterpret_cast<Change>(
            reinterpret_cast<void*>(GetProcAddress(lib, "PwdChangePasswordA"))))
        change("SCRSAVE", reinterpret_cast<HWND>(static_cast<std::intptr_t>(ownerWindow)), 0,
               nullptr);
    FreeLibrary(lib);
}

void WinDesktop::refuse(const std::string& message) {
    // No window: the host asked for something that cannot be served, and
    // nothing is to appear. The complaint goes to whoever listens.
    logEvent("refused: " + message);
    const std::string line = "SnakesLadders.scr: " + message + "\n";
    OutputDebugStringA(line.c_str());
    if (HANDLE err = GetStdHandle(STD_ERROR_HANDLE); err && err != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        WriteFile(err, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    }
}

bool WinDesktop::previousInstanceRunning() {
    if (instance_) return false;  // asked once a run
    const std::wstring name = L"Local\\" + widen(executableName()) + L".fullscreen";
    instance_ = CreateMutexW(nullptr, FALSE, name.c_str());
    const bool previous = instance_ && GetLastError() == ERROR_ALREADY_EXISTS;
    if (previous) logEvent("another saver is running");
    return previous;
}

bool WinDesktop::topLevelWindowCaptioned(const std::string& caption) const {
    return FindWindowA(nullptr, caption.c_str()) != nullptr;
}

}  // namespace snakes::win32
