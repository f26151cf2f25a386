// What the command line asks for: the switch the screen-saver host passes,
// and the window number it appends.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace snakes {

enum class RunMode {
    Options,         // "C" or no switch: the options dialog
    FullScreen,      // "S"
    Preview,         // "P" or "L": inside the host's preview window
    ChangePassword,  // "A"
    Unknown,         // anything else: the error box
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
// envWindow). Nothing for any other command line.
std::optional<HostedRequest> parseHostedRequest(const std::vector<std::string>& args,
                                                const std::optional<std::string>& envWindow);

}  // namespace snakes
