#include "sim/arguments.h"

#include <charconv>
#include <cmath>

#include "settings/settings.h"

namespace snakes::sim {

namespace {

template <class T>
bool parseInteger(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size() && !text.empty();
}

bool parseSeconds(const std::string& text, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(text, &used);
        return used == text.size() && std::isfinite(out) && out >= 0;
    } catch (...) {
        return false;
    }
}

// A message as one line of plain text: control characters in the values it
// quotes back (a line break in an argument) are shown escaped.
std::string oneLine(const std::string& message) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char c : message) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\n') {
            out += "\\n";
        } else if (u < 0x20 || u == 0x7F) {
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    return out;
}

bool parseScreen(const std::string& text, int& w, int& h) {
    auto x = text.find('x');
    return x != std::string::npos && parseInteger(text.substr(0, x), w) &&
           parseInteger(text.substr(x + 1), h) && w > 0 && h > 0 && w <= 20000 && h <= 20000;
}

}  // namespace

std::string usageText() {
    return "usage: snakes-sim [options]\n"
           "Plays the saver headless, in virtual time.\n"
           "  --seed N           seed of the random generator (default 1)\n"
           "  --games N          stop once N games have ended (default 1 unless --seconds)\n"
           "  --seconds S        stop after S seconds of virtual time\n"
           "  --preview          the preview run: no game at the window load\n"
           "  --set KEY=VALUE    put a stored setting in before the run, e.g. --set \"Result Time=2\"\n"
           "  --sound-dir DIR    the sound folder (default: \"sound\" beside this program)\n"
           "  --screen WxH       the primary screen in pixels at 15 twips a pixel (default 1024x768)\n"
           "  --hidden-ticks M   the hidden options dialog's 50 ms ticks: \"batched\" (default,\n"
           "                     as the saver runs them) or \"each\" (a wake-up for every tick);\n"
           "                     the play is the same\n"
           "  --trace FILE       write a JSON Lines trace to FILE (- for standard output)\n"
           "  --play-by-play     print a readable account of the run\n"
           "  --stats            print statistics as one JSON object at the end\n"
           "  --png FILE         when the run stops, write the game window as it stands to\n"
           "                     FILE, a PNG of the window's size (the --screen size, or the\n"
           "                     preview window's with --preview); --seconds 0 shows it\n"
           "                     right after the window load; needs no display\n"
           "Without --seconds, a run stops after 24 hours of virtual time per game asked for.\n";
}

ParsedArguments parseArguments(const std::vector<std::string>& args) {
    Arguments line;
    auto fail = [](const std::string& message) { return ParsedArguments{std::nullopt, oneLine(message)}; };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            line.help = true;
        } else if (a == "--preview") {
            line.sim.preview = true;
        } else if (a == "--stats") {
            line.stats = true;
        } else if (a == "--play-by-play") {
            line.playByPlay = true;
        } else if (a == "--seed") {
            if (!value(v)) return fail("--seed needs a number");
            if (!parseInteger(v, line.sim.seed)) return fail("--seed: not a number: " + v);
        } else if (a == "--games") {
            if (!value(v)) return fail("--games needs a number");
            std::int64_t n = 0;
            if (!parseInteger(v, n) || n < 1 || n > kMostGames)
                return fail("--games: not a number from 1 to " + std::to_string(kMostGames) + ": " + v);
            line.games = n;
        } else if (a == "--seconds") {
            if (!value(v)) return fail("--seconds needs a number");
            double s = 0;
            if (!parseSeconds(v, s) || s > 1e9) return fail("--seconds: not a number of seconds: " + v);
            line.seconds = s;
        } else if (a == "--set") {
            if (!value(v)) return fail("--set needs KEY=VALUE");
            auto eq = v.find('=');
            if (eq == std::string::npos) return fail("--set: expected KEY=VALUE, got: " + v);
            std::string key = v.substr(0, eq);
            if (!isSettingKey(key)) return fail("--set: unknown setting: " + key);
            line.sim.stored.emplace_back(key, v.substr(eq + 1));
        } else if (a == "--sound-dir") {
            if (!value(v)) return fail("--sound-dir needs a folder");
            line.sim.soundFolder = v;
        } else if (a == "--screen") {
            if (!value(v)) return fail("--screen needs WxH");
            int w = 0, h = 0;
            if (!parseScreen(v, w, h)) return fail("--screen: expected WxH in pixels, got: " + v);
            line.sim.screen.primaryWidth = w * line.sim.screen.twipsPerPixelX;
            line.sim.screen.primaryHeight = h * line.sim.screen.twipsPerPixelY;
            line.sim.screen.virtualScreen = {0, 0, line.sim.screen.primaryWidth,
                                             line.sim.screen.primaryHeight};
        } else if (a == "--hidden-ticks") {
            if (!value(v)) return fail("--hidden-ticks needs batched or each");
            if (v != "batched" && v != "each")
                return fail("--hidden-ticks: expected batched or each, got: " + v);
            line.sim.batchHiddenTicks = v == "batched";
        } else if (a == "--trace") {
            if (!value(v)) return fail("--trace needs a file name (- for standard output)");
            line.traceFile = v;
        } else if (a == "--png") {
            if (!value(v) || v.empty()) return fail("--png needs a file name");
            line.pngFile = v;
        } else {
            return fail("unknown option: " + a);
        }
    }
    const ScreenMetrics& screen = line.sim.screen;
    if (line.pngFile && !line.sim.preview &&
        (screen.primaryWidth > kLargestPngSide * screen.twipsPerPixelX ||
         screen.primaryHeight > kLargestPngSide * screen.twipsPerPixelY))
        return fail("--png: the screen is too large for a picture (at most " +
                    std::to_string(kLargestPngSide) + " pixels a side)");
    return {std::move(line), {}};
}

}  // namespace snakes::sim
