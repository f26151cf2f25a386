// The Linux desktop as the core sees it: screens, the executable's folder,
// the password setting and check, the cursor, message boxes and the end.
#pragma once

#include <QRect>
#include <functional>
#include <optional>

#include "ports.h"

namespace snakes::qt {

class QtDesktop final : public Desktop {
public:
    ScreenMetrics screen() const override;
    std::filesystem::path executableFolder() const override;
    bool folderExists(const std::filesystem::path& folder) const override;
    std::optional<std::string> passwordSetting() override;
    bool verifyPassword() override { return verify ? verify() : false; }
    void showCursor(bool show) override;
    // Linux keeps no system-wide flag for a running saver.
    void setSaverRunning(bool) override {}
    void messageBox(const std::string& text, const std::string& caption) override;
    void endProgram() override;

    // Asks for the password and checks it.
    std::function<bool()> verify;
    // Runs just before the program ends (logs to flush).
    std::function<void()> beforeEnd;
    // Playing inside a window someone else owns (a screen-saver daemon's):
    // that window is the whole screen, and the cursor, input and locking
    // stay with its owner.
    std::optional<QRect> hostedWindow;
    double twipsPerPixel = 15;

private:
    bool cursorHidden_ = false;
};

}  // namespace snakes::qt
