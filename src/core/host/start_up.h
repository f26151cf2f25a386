// Start-up: what the command line asks for (the switch the screen-saver
// host passes and the window number it appends, or a screen-saver daemon's
// request), and the one dispatch over the run modes that every front end
// calls from its main.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ports.h"

namespace snakes {

enum class RunMode {
    Options,         // "C" or no switch: the options dialog
    FullScreen,      // "S"
    Preview,         // "P" or "L": inside the host's preview window
    ChangePassword,  // "A"
    Unknown,         // anything else: the error box
};

// The runs that show the game window.
enum class RunKind : std::uint8_t {
    None,        // no game window (the options run)
    FullScreen,  // the saver itself: input ends it, through the password check
    Preview,     // inside the host's preview window: no game, and input ends nothing
    // Inside a window a screen-saver daemon gives (or the root window): the
    // game plays laid out for the primary screen alone (and the front end
    // scales it to fit), and the cursor, input, the password and locking
    // stay with the host.
    Hosted,
};

struct StartRequest {
    RunMode mode = RunMode::Options;
    char switchChar = 0;            // upper case; 0 when the line is shorter than two characters
    std::optional<std::int32_t> window;  // the number that ends the line, if any
};

// The switch is the second character of the line after surrounding spaces
// are removed and letters made upper case; the first (a slash or a hyphen)
// is ignored.
StartRequest parseStartRequest(std::string_view commandLine);

// The decimal number at the end of a text, after surrounding spaces are
// removed; nothing when the text does not end in a digit or the number does
// not fit in 32 bits.
std::optional<std::int32_t> trailingNumber(std::string_view text);

// The error box's text for a switch the program does not know: the command
// line exactly as given.
std::string unknownSwitchMessage(std::string_view rawCommandLine);

// A screen-saver daemon's request to draw into a window it owns: the root
// window, or a window by number. `error` explains a request whose window
// number is missing or not a number.
struct HostedRequest {
    bool root = false;
    std::uint32_t window = 0;
    std::string error;
};

// XScreenSaver starts a hack with --root or --window-id ID (one or two
// hyphens), or hands it the window in XSCREENSAVER_WINDOW (given here as
// envWindow). The window given wins over --root: an explicit --window-id
// first, then XSCREENSAVER_WINDOW, then the root window. Nothing for any
// other command line.
std::optional<HostedRequest> parseHostedRequest(const std::vector<std::string>& args,
                                                const std::optional<std::string>& envWindow);

// What a user asks of the program from a terminal rather than through a
// screen-saver host: --help (or -help, as screen-saver hacks answer it) and
// --version, anywhere on the line. Nothing for any other command line.
enum class TerminalRequest { Help, Version };
std::optional<TerminalRequest> parseTerminalRequest(const std::vector<std::string>& args);

// The answers to them, each ending in a newline: the usage names every run
// mode under the name the program was started by.
std::string usageText(std::string_view program);
std::string versionText(std::string_view program);

// The one-line refusal of a run into a window that does not exist (or was
// gone before the saver looked at it): a preview or a hosted run. Drawing
// into nothing would leave an invisible process running for ever.
std::string noWindowRefusal(std::uint32_t window, RunKind run);

// The title of the program's windows and of its error box.
inline constexpr const char* kAppTitle = "Snakes and Ladders";

// The caption whose window, with another copy of the saver already running,
// makes a full-screen start end at once. No window of this program bears it.
inline constexpr const char* kRunningSaverCaption = "Running Screen Saver";

// What a front end does for each run mode. Each returns the exit status.
class RunModes {
public:
    virtual ~RunModes() = default;
    // Shows the options dialog (modeless) and runs until it closes.
    virtual int showOptions() = 0;
    virtual int runFullScreen() = 0;
    // The preview inside the host's window.
    virtual int runPreview(std::int32_t parentWindow) = 0;
    // Drawing into a window a screen-saver daemon gives; platforms without
    // such daemons refuse.
    virtual int runHosted(const HostedRequest&) { return 2; }
};

struct CommandLine {
    std::string raw;                       // as the platform passed it, without the program
    std::vector<std::string> args;         // the same, split, where the platform splits it
    std::optional<std::string> envWindow;  // XSCREENSAVER_WINDOW, where it is set
};

// The start-up dispatch: a daemon's request first, then the switch. A
// full-screen start first makes the single-instance test (another copy
// running and a window captioned kRunningSaverCaption: the program ends at
// once, through Desktop::endProgram). The error box goes through
// Desktop::messageBox, the change-password request
// through Desktop::changePassword, and a preview or change-password request
// without a usable window number is refused through Desktop::refuse (exit
// status 2): nothing is embedded and no dialog opened. Returns the exit
// status.
int startUp(const CommandLine& commandLine, Desktop& desktop, RunModes& modes);

}  // namespace snakes
