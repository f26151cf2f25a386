// The Linux desktop as the core sees it: screens, the executable's folder
// and name, the password setting and check, the change-password request,
// the cursor, message boxes, complaints and the end.
#pragma once

#include <QRect>
#include <QSize>
#include <functional>
#include <optional>

#include "forms/pixel_mapping.h"
#include "ports.h"

namespace snakes::qt {

class QtDesktop final : public Desktop {
public:
    ScreenMetrics screen() const override;
    std::filesystem::path executableFolder() const override;
    // The installed data folder, found from the program's own folder.
    std::filesystem::path dataFolder() const override;
    bool folderExists(const std::filesystem::path& folder) const override;
    std::optional<std::string> passwordSetting() override;
    bool verifyPassword() override { return verify ? verify() : false; }
    void showCursor(bool show) override;
    // Linux keeps no system-wide flag for a running saver.
    void setSaverRunning(bool) override {}
    void messageBox(const std::string& text, const std::string& caption) override;
    void endProgram() override;
    std::string executableName() const override { return programName; }
    // Opens the desktop's own password tool; the saver never sees the
    // password. There is no owner window to honour on Linux.
    void changePassword(std::int32_t ownerWindow) override;
    void refuse(const std::string& message) override;

    // The program's file name as it was started.
    std::string programName = "snakes-ladders";

    // Asks for the password and checks it.
    std::function<bool()> verify;
    // Runs just before the program ends (logs to flush).
    std::function<void()> beforeEnd;
    // The screen's twips and pixels.
    forms::PixelMapping mapping;

private:
    bool cursorHidden_ = false;
};

}  // namespace snakes::qt
