// The four characters, always in this order; index k selects a character's
// slot in every per-character field and control array.
#pragma once

#include <array>
#include <string_view>

#include "forms/colour.h"
#include "forms/control.h"

namespace snakes {

inline constexpr int kCharacters = 4;

struct Character {
    std::string_view name;
    std::string_view rollLabel;   // its Click is the character's roll
    std::string_view turnMarker;
    forms::Colour labelBack;      // roll label background and turn marker border
    forms::Colour tokenBorder;
    forms::FillStyle tokenFill;   // black lines in this pattern
    forms::Colour nameText;       // name label on the new-game panel
    forms::Colour diceFill;       // the dice box after this character rolls
    forms::Colour portraitFrame;  // Shape14(k)
    // A ladder climb from this foot pauses quickSilentPauseMs instead of the
    // usual silent pause when sound is off (0: no such ladder).
    int quickClimbFoot;
};

inline constexpr std::array<Character, kCharacters> kRoster{{
    {"Tomarik", "Command2", "co2", forms::rgb(255, 0, 0), forms::rgb(255, 0, 0),
     forms::FillStyle::VerticalLines, forms::rgb(255, 0, 0), forms::rgb(255, 0, 0),
     forms::rgb(255, 0, 0), 0},
    {"Quenora", "Command4", "co4", forms::rgb(0, 128, 0), forms::rgb(0, 128, 0),
     forms::FillStyle::HorizontalLines, forms::rgb(128, 128, 0), forms::rgb(0, 128, 0),
     forms::rgb(0, 128, 0), 0},
    {"Bexlan", "Command5", "co5", forms::rgb(128, 128, 255), forms::rgb(0, 0, 192),
     forms::FillStyle::UpwardDiagonal, forms::rgb(0, 0, 192), forms::rgb(0, 0, 192),
     forms::rgb(0, 0, 255), 15},
    {"Orvina", "Command6", "co6", forms::rgb(255, 255, 0), forms::rgb(255, 255, 0),
     forms::FillStyle::DownwardDiagonal, forms::rgb(255, 255, 0), forms::rgb(255, 255, 0),
     forms::rgb(255, 255, 0), 0},
}};

inline constexpr int kQuickSilentPauseMs = 150;

}  // namespace snakes
