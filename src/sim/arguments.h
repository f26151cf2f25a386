// What snakes-sim was asked to do, from its command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sim/simulation.h"

namespace snakes::sim {

// The largest side, in pixels, of the picture --png writes.
inline constexpr int kLargestPngSide = 8192;

// Without --seconds a run lasts at most this long per game asked for.
inline constexpr std::int64_t kVirtualMsPerGame = 24LL * 3600 * 1000;
// The most games --games takes: more would overflow that time limit.
inline constexpr std::int64_t kMostGames = INT64_MAX / kVirtualMsPerGame;

struct Arguments {
    SimOptions sim;
    std::optional<std::int64_t> games;
    std::optional<double> seconds;
    std::optional<std::string> traceFile;  // "-" = standard output
    std::optional<std::string> pngFile;    // the window as the run leaves it
    bool stats = false;
    bool playByPlay = false;
    bool help = false;
};

struct ParsedArguments {
    std::optional<Arguments> line;
    std::string error;  // one line, when line is empty (control characters escaped)
};

ParsedArguments parseArguments(const std::vector<std::string>& args);

std::string usageText();

}  // namespace snakes::sim
