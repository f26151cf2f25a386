#include "game/rules.h"

#include <array>

namespace snakes::rules {

namespace {

struct Link {
    int low;
    int high;
    Cue cue;
};

constexpr std::array<Link, 9> kLadders{{
    {2, 38, Cue::Ladder},
    {7, 33, Cue::Ladder},
    {15, 35, Cue::Ladder},
    {17, 63, Cue::Ladder},
    {37, 65, Cue::Ladder},
    {52, 71, Cue::Ladder},
    {60, 79, Cue::Ladder},
    {68, 92, Cue::Ladder},
    {78, 97, Cue::Ladder},
}};

constexpr std::array<Link, 6> kSnakes{{
    {1, 22, Cue::Snake2},
    {25, 45, Cue::Snake},
    {30, 51, Cue::Snake2},
    {27, 67, Cue::Snake3},
    {55, 94, Cue::Snake},
    {39, 99, Cue::Snake3},
}};

}  // namespace

std::optional<Jump> ladderFrom(int square) {
    for (const Link& l : kLadders)
        if (l.low == square) return Jump{l.high, l.cue, true, true};
    return std::nullopt;
}

std::optional<Jump> snakeFrom(int square) {
    for (const Link& s : kSnakes)
        if (s.high == square) return Jump{s.low, s.cue, false, false};
    return std::nullopt;
}

std::optional<Jump> reversedFrom(int square) {
    // A snake's tail lifts to its head with another roll; a ladder's top
    // drops to its foot.
    for (const Link& s : kSnakes)
        if (s.low == square) return Jump{s.high, s.cue, true, false};
    for (const Link& l : kLadders)
        if (l.high == square) return Jump{l.low, l.cue, false, false};
    return std::nullopt;
}

}  // namespace snakes::rules
