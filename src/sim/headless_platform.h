// The headless platform: a desktop with no display and a sound device that
// only takes time. It records what the core asked of it.
#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ports.h"
#include "sim/virtual_clock.h"

namespace snakes::sim {

// How long the default cue lasts: it stands in for a wave file that cannot
// be played.
inline constexpr int kDefaultCueMs = 250;

class HeadlessSound final : public SoundPlayer {
public:
    explicit HeadlessSound(VirtualClock& clock) : clock_(clock) {}

    // Takes as long as the file would play; a file that the core's wave rule
    // (sound/wave.h) does not play takes as long as the default cue, as in
    // the saver.
    void playSync(const std::filesystem::path& wave) override;

    std::vector<std::filesystem::path> played;
    bool record = false;  // keep the list of played files

private:
    VirtualClock& clock_;
};

class HeadlessDesktop final : public Desktop {
public:
    ScreenMetrics screen() const override { return metrics; }
    std::filesystem::path executableFolder() const override { return exeFolder; }
    std::filesystem::path dataFolder() const override { return installData; }
    std::string executableName() const override { return exeName; }
    bool folderExists(const std::filesystem::path& folder) const override;
    std::optional<std::string> passwordSetting() override { return password; }
    bool verifyPassword() override {
        calls.push_back("verifyPassword");
        ++passwordChecks;
        if (duringCheck) duringCheck();
        return passwordPasses;
    }
    void showCursor(bool show) override {
        calls.push_back(show ? "showCursor(true)" : "showCursor(false)");
        cursorShown = show;
    }
    void setSaverRunning(bool running) override {
        calls.push_back(running ? "setSaverRunning(true)" : "setSaverRunning(false)");
        saverRunning = running;
    }
    void messageBox(const std::string& text, const std::string& caption) override {
        calls.push_back("messageBox");
        messages.push_back(caption + ": " + text);
    }
    void endProgram() override {
        calls.push_back("endProgram");
        ended = true;
    }
    void changePassword(std::int32_t ownerWindow) override {
        calls.push_back("changePassword(" + std::to_string(ownerWindow) + ")");
    }
    void refuse(const std::string& message) override {
        calls.push_back("refuse");
        messages.push_back(message);
    }
    bool previousInstanceRunning() override { return previousInstance; }
    bool topLevelWindowCaptioned(const std::string& caption) const override {
        return std::find(captions.begin(), captions.end(), caption) != captions.end();
    }

    ScreenMetrics metrics;
    std::filesystem::path exeFolder;
    std::filesystem::path installData;
    std::string exeName = "snakes-ladders";
    std::optional<std::string> password;  // nothing: the setting cannot be read
    bool passwordPasses = false;
    int passwordChecks = 0;
    std::function<void()> duringCheck;  // runs while the check is up
    bool cursorShown = true;
    bool saverRunning = false;
    bool ended = false;
    std::vector<std::string> messages;
    std::vector<std::string> calls;  // what the core asked, in order
    bool previousInstance = false;   // another copy was running at the start
    std::vector<std::string> captions;  // other programs' top-level windows
};

// The folder the running executable lies in.
std::filesystem::path runningExecutableFolder();

}  // namespace snakes::sim
