// The desktop port of the core on Windows: screen metrics, password setting
// and check, cursor, running flag, message box, change-password request.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "canvas/gdi_canvas.h"
#include "ports.h"

namespace snakes::win32 {

// How the run ends after a password was asked for and "password.cpl" (the
// classic screen-saver password check) cannot be loaded, as on every
// NT-family Windows: the system's own lock takes over (LockWorkStation) and
// the saver ends behind it; where the system cannot lock either, the check
// counts as failed and the saver keeps running.
enum class PasswordOutcome { Passed, Failed, LockedBySystem, NoCheckAvailable };
PasswordOutcome checkScreenSaverPassword(HWND owner);

class WinDesktop final : public Desktop {
public:
    WinDesktop();

    ScreenMetrics screen() const override;
    std::filesystem::path executableFolder() const override;
    bool folderExists(const std::filesystem::path& folder) const override;
    std::optional<std::string> passwordSetting() override;
    bool verifyPassword() override;
    void showCursor(bool show) override;
    void setSaverRunning(bool running) override;
    void messageBox(const std::string& text, const std::string& caption) override;
    void endProgram() override;
    std::string executableName() const override;
    void changePassword(std::int32_t ownerWindow) override;
    void refuse(const std::string& message) override;
    // Another copy of this executable holds the full-screen run's named
    // mutex (this one then holds it too, until it ends).
    bool previousInstanceRunning() override;
    bool topLevelWindowCaptioned(const std::string& caption) const override;

    // The screen's density as twips per pixel.
    const forms::PixelMapping& pixelMapping() const { return map_; }
    // The window that owns the password dialog.
    HWND passwordOwner = nullptr;
    // Called around a password check (true before, false after).
    std::function<void(bool)> onPasswordCheck;

private:
    std::filesystem::path exe_;
    HANDLE instance_ = nullptr;
    forms::PixelMapping map_;
};

}  // namespace snakes::win32
