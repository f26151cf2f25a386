#include "host/start_up.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "version.h"

namespace snakes {

namespace {

std::string_view trimSpaces(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

std::optional<std::int32_t> trailingNumber(std::string_view text) {
    text = trimSpaces(text);
    std::size_t start = text.size();
    while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9') --start;
    std::string_view digits = text.substr(start);
    if (digits.empty()) return std::nullopt;
    std::int32_t v = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (ec != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return v;
}

StartRequest parseStartRequest(std::string_view commandLine) {
    std::string_view line = trimSpaces(commandLine);
    StartRequest r;
    if (line.size() >= 2)
        r.switchChar = static_cast<char>(std::toupper(static_cast<unsigned char>(line[1])));
    switch (r.switchChar) {
        case 0:
        case 'C': r.mode = RunMode::Options; break;
        case 'S': r.mode = RunMode::FullScreen; break;
        case 'P':
        case 'L': r.mode = RunMode::Preview; break;
        case 'A': r.mode = RunMode::ChangePassword; break;
        default: r.mode = RunMode::Unknown; break;
    }
    r.window = trailingNumber(line);
    return r;
}

std::string unknownSwitchMessage(std::string_view rawCommandLine) {
    return "Unknown command-line arguments: [" + std::string(rawCommandLine) + "]";
}

std::string noWindowRefusal(std::uint32_t window, RunKind run) {
    return "no window " + std::to_string(window) +
           (run == RunKind::Preview ? " to draw the preview in" : " to draw in");
}

namespace {

// A window number in decimal or, as daemons often write it, hexadecimal.
std::optional<std::uint32_t> windowNumber(std::string_view text) {
    text = trimSpaces(text);
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text.remove_prefix(2);
        base = 16;
    }
    std::uint32_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v, base);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size() || v == 0)
        return std::nullopt;
    return v;
}

}  // namespace

std::optional<HostedRequest> parseHostedRequest(const std::vector<std::string>& args,
                                                const std::optional<std::string>& envWindow) {
    // The window a host gives wins: an explicit --window-id first, then
    // XSCREENSAVER_WINDOW; --root alone means the real root window.
    HostedRequest r;
    bool root = false;
    bool explicitWindow = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--root" || a == "-root") {
            root = true;
        } else if ((a == "--window-id" || a == "-window-id") && !explicitWindow) {
            explicitWindow = true;
            const std::string value = i + 1 < args.size() ? args[++i] : std::string();
            if (auto n = windowNumber(value))
                r.window = *n;
            else
                r.error = "--window-id needs a window number, got: " + value;
        }
    }
    if (explicitWindow) return r;
    if (envWindow) {
        if (auto n = windowNumber(*envWindow))
            r.window = *n;
        else
            r.error = "XSCREENSAVER_WINDOW does not hold a window number";
        return r;
    }
    if (!root) return std::nullopt;
    r.root = true;
    return r;
}

std::optional<TerminalRequest> parseTerminalRequest(const std::vector<std::string>& args) {
    const auto has = [&args](std::initializer_list<std::string_view> names) {
        return std::any_of(args.begin(), args.end(), [&names](const std::string& a) {
            return std::find(names.begin(), names.end(), a) != names.end();
        });
    };
    if (has({"--help", "-help"})) return TerminalRequest::Help;
    if (has({"--version"})) return TerminalRequest::Version;
    return std::nullopt;
}

std::string usageText(std::string_view program) {
    const std::string p(program);
    return "Usage: " + p + " [/s | /p ID | /l ID | /c[:ID] | /a ID]\n"
           "       " + p + " --root | --window-id ID\n"
           "       " + p + " --help | --version\n"
           "\n"
           "A screen saver that plays snakes and ladders by itself.\n"
           "\n"
           "  /s              the saver, full screen over every monitor, until input ends it\n"
           "  /p ID, /l ID    the preview inside the X window ID\n"
           "  /c, /c:ID       the options dialog (also with no switch at all)\n"
           "  /a ID           asks the system to change the password\n"
           "  --root          as an XScreenSaver hack, in the root window or in the\n"
           "                  window XSCREENSAVER_WINDOW names\n"
           "  --window-id ID  as an XScreenSaver hack, in the window ID\n"
           "  --help          this text\n"
           "  --version       the version\n"
           "\n"
           "A switch may start with a slash or a hyphen, in any case. Window numbers\n"
           "are decimal; --window-id also takes 0x-hexadecimal. The manual:\n"
           "man 6 snakes-ladders\n";
}

std::string versionText(std::string_view program) {
    return std::string(program) + " " + kVersion + "\n";
}

int startUp(const CommandLine& commandLine, Desktop& desktop, RunModes& modes) {
    if (auto hosted = parseHostedRequest(commandLine.args, commandLine.envWindow)) {
        if (!hosted->error.empty()) {
            desktop.refuse(hosted->error);
            return 2;
        }
        return modes.runHosted(*hosted);
    }
    const StartRequest request = parseStartRequest(commandLine.raw);
    switch (request.mode) {
        case RunMode::Options: return modes.showOptions();
        case RunMode::FullScreen:
            if (desktop.previousInstanceRunning() &&
                desktop.topLevelWindowCaptioned(kRunningSaverCaption)) {
                desktop.endProgram();
                return 0;
            }
            return modes.runFullScreen();
        case RunMode::Preview:
            if (!request.window) {
                desktop.refuse("the preview needs the number of the window to draw in");
                return 2;
            }
            return modes.runPreview(*request.window);
        case RunMode::ChangePassword:
            if (!request.window) {
                desktop.refuse("the password change needs the number of the window that asks");
                return 2;
            }
            desktop.changePassword(*request.window);
            return 0;
        case RunMode::Unknown: break;
    }
    desktop.messageBox(unknownSwitchMessage(commandLine.raw), kAppTitle);
    return 2;
}

}  // namespace snakes
