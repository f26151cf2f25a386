// snakes-sim's command line: any arguments, each ended by a zero byte.
// Either the line is read, and every value it holds is one a run can use,
// or it is refused with a one-line message.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings.h"
#include "sim/arguments.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (!input.empty()) {
        const std::size_t end = input.find('\0');
        args.emplace_back(input.substr(0, end));
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    }

    const snakes::sim::ParsedArguments result = snakes::sim::parseArguments(args);
    if (!result.line) {
        check(!result.error.empty());
        check(result.error.find('\n') == std::string::npos);
        return 0;
    }
    const snakes::sim::Arguments& line = *result.line;
    if (line.games) check(*line.games >= 1 && *line.games <= snakes::sim::kMostGames);
    if (line.seconds) check(std::isfinite(*line.seconds) && *line.seconds >= 0 && *line.seconds <= 1e9);
    if (line.pngFile) check(!line.pngFile->empty());
    for (const auto& [key, value] : line.sim.stored) check(snakes::isSettingKey(key));
    const auto& screen = line.sim.screen;
    check(screen.primaryWidth > 0 && screen.primaryHeight > 0);
    check(screen.virtualScreen.width() == screen.primaryWidth &&
          screen.virtualScreen.height() == screen.primaryHeight);
    if (line.pngFile && !line.sim.preview)
        check(screen.primaryWidth <= snakes::sim::kLargestPngSide * screen.twipsPerPixelX &&
              screen.primaryHeight <= snakes::sim::kLargestPngSide * screen.twipsPerPixelY);
    return 0;
}
