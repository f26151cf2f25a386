// The record of one game in progress. It lives for the whole run; each game
// start resets it.
#pragma once

#include <array>
#include <cstdint>

#include "game/roster.h"

namespace snakes {

struct MatchState {
    std::array<std::int16_t, kCharacters> playerSquare{};  // 0 off the board, 100 home
    int playerCount = 0;   // 0 (no game set up yet), 1 or 4
    int turn = 0;          // number (k + 1) of the character whose roll label is enabled
    std::int16_t diceValue = 0;
    std::array<bool, kCharacters> entered{};   // the token is on the board
    std::array<bool, kCharacters> oneTaken{};  // the entering roll has been used
    bool bonusTurn = false;    // the character who just moved rolls again
    bool moveRefused = false;  // the last roll would have passed square 100
    std::array<std::int16_t, kCharacters> finishPlace{};  // 1 = first home; 0 not home
    std::int16_t nextPlace = 0;
    bool matchOver = false;
    std::int16_t favourite = 0;  // 0-3 the character who should win, 4 anybody
    bool snakesOn = false;
    bool laddersOn = false;
    bool reversedBoard = false;
    bool everyoneStarts = false;
    bool previewMode = false;
};

}  // namespace snakes
