// What a platform provides to the core. Each front end implements these; the
// headless platform of the simulator records what was asked of it.
//
// The front-end contract in short (docs/frontend-contract.md has it whole):
// a front end gives the ports below, a forms::Canvas that draws at the pixel
// rectangles the core computed, native controls where forms::dialogPart asks
// for them, and an event pump that sleeps until App::nextDueMs(). It reports
// raw facts only: mouse presses, releases and moves (App::pointer), keys,
// size changes, close requests and the end of a host's window. Everything
// else is the core's: the pixel mapping and geometry, what a gesture means,
// when a dialog closes, how many ticks run before input, what each run does
// with the password, the cursor and input, and every text the user reads.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/form.h"
#include "forms/geometry.h"
#include "forms/pixel_mapping.h"

namespace snakes {

// Time of day and the passing of time.
class Clock : public forms::TimerClock {
public:
    // Seconds since midnight, as the saver's clock reads them.
    virtual double secondsSinceMidnight() const = 0;
    // What secondsSinceMidnight() read (or will read) at the moment ms of
    // nowMs(): for a tick that is delivered after its time, in a batch.
    virtual double secondsSinceMidnightAt(std::int64_t ms) const {
        const double s = secondsSinceMidnight() - static_cast<double>(nowMs() - ms) / 1000.0;
        return s - 86400.0 * std::floor(s / 86400.0);
    }
    // Flushes pending painting, then blocks for ms milliseconds.
    virtual void pause(int ms) = 0;
};

// Plays one wave file to its end before returning. A file that cannot be
// played sounds the platform's default cue instead, also to its end.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void playSync(const std::filesystem::path& wave) = 0;
};

// The per-user store of named text values, by application, section and key.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::string get(const std::string& app, const std::string& section,
                            const std::string& key, const std::string& fallback) = 0;
    // Returns false when the value could not be written.
    virtual bool save(const std::string& app, const std::string& section, const std::string& key,
                      const std::string& value) = 0;

    using Values = std::vector<std::pair<std::string, std::string>>;  // key, text
    // Writes several values of one section as one change. A store that can
    // (the Linux settings file) holds afterwards either all of them or, when
    // this returns false, exactly what it held before. This fallback writes
    // them one by one and returns false when any write failed.
    virtual bool saveAll(const std::string& app, const std::string& section, const Values& values) {
        bool ok = true;
        for (const auto& [key, text] : values) ok = save(app, section, key, text) && ok;
        return ok;
    }
};

struct ScreenMetrics {
    forms::Twips primaryWidth = 15360;  // the primary screen, in twips
    forms::Twips primaryHeight = 11520;
    int monitors = 1;
    forms::Rect virtualScreen{0, 0, 15360, 11520};  // every monitor, in twips
    int twipsPerPixelX = 15;
    int twipsPerPixelY = 15;

    // The screens as a platform reports them, in pixels, brought into the
    // twips of map: every edge rounded on its own, as a pixel place is.
    static ScreenMetrics fromPixels(const forms::PixelMapping& map, int monitors, int primaryWidth,
                                    int primaryHeight, const forms::PixelRect& virtualScreen) {
        ScreenMetrics m;
        m.primaryWidth = map.twipsX(primaryWidth);
        m.primaryHeight = map.twipsY(primaryHeight);
        m.monitors = monitors;
        m.virtualScreen = {map.twipsX(virtualScreen.left), map.twipsY(virtualScreen.top),
                           map.twipsX(virtualScreen.right), map.twipsY(virtualScreen.bottom)};
        m.twipsPerPixelX = map.wholeTwipsPerPixelX();
        m.twipsPerPixelY = map.wholeTwipsPerPixelY();
        return m;
    }
};

// The desktop the saver runs on.
class Desktop {
public:
    virtual ~Desktop() = default;
    virtual ScreenMetrics screen() const = 0;
    virtual std::filesystem::path executableFolder() const = 0;
    virtual bool folderExists(const std::filesystem::path& folder) const = 0;
    // Where an installed copy keeps what it reads beside the program when it
    // is not there (a packaged sound folder); empty when there is none.
    virtual std::filesystem::path dataFolder() const { return {}; }
    // The user's "ask for a password" setting, as stored text, or nothing when
    // it cannot be read.
    virtual std::optional<std::string> passwordSetting() = 0;
    // Asks for the password; true when the check passed.
    virtual bool verifyPassword() = 0;
    virtual void showCursor(bool show) = 0;
    virtual void setSaverRunning(bool running) = 0;
    // The error box: the text, a stop icon and one OK button.
    virtual void messageBox(const std::string& text, const std::string& caption) = 0;
    // Ends the program at once.
    virtual void endProgram() = 0;
    // The executable's file name, without its folder ("SnakesLadders.scr").
    virtual std::string executableName() const = 0;
    // The system's change-password request for screen savers, owned by the
    // given window (0: no owner). Its result is not examined.
    virtual void changePassword(std::int32_t ownerWindow) = 0;
    // A one-line complaint about a command line that cannot be served.
    virtual void refuse(const std::string& message) = 0;
    // Whether another copy of this same executable was already running when
    // this one asked. A platform that keeps no such indicator answers no.
    virtual bool previousInstanceRunning() { return false; }
    // Whether a top-level window with exactly this caption is on the desktop.
    virtual bool topLevelWindowCaptioned(const std::string&) const { return false; }
};

// Where the core's painting reaches the screen.
class Display {
public:
    virtual ~Display() = default;
    // Shows what changed in the form since the last call (its dirty region,
    // which the display then clears). With beforeBlock set the thread is
    // about to block in a pause or a sound cue: paint before returning.
    virtual void present(forms::Form& form, bool beforeBlock) = 0;
};

struct Ports {
    Clock& clock;
    SoundPlayer& sound;
    SettingsStore& store;
    Desktop& desktop;
};

}  // namespace snakes
