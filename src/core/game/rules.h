// Ladders, snakes and the reversed board: where a landing square sends a
// token, with which cue, and whether the character rolls again.
#pragma once

#include <optional>

#include "game/sound_cues.h"

namespace snakes::rules {

struct Jump {
    int to;
    Cue cue;
    bool bonus;
    bool ladderClimb;  // a climb on the normal board
};

std::optional<Jump> ladderFrom(int square);  // normal board, ladder feet
std::optional<Jump> snakeFrom(int square);   // normal board, snake heads
std::optional<Jump> reversedFrom(int square);

}  // namespace snakes::rules
