// What each character says on the result panel.
#pragma once

#include <string_view>

namespace snakes::speech {

// Character k's line for finishing place 1 to 4.
std::string_view placeLine(int k, int place);

// The line of a character who did not play (Tomarik always plays: empty).
std::string_view absentLine(int k);
// Result row (1 to 4) that takes a character's absent line.
int absentLineRow(int k);
// Result row whose rank label reads "Hasn't Played" for an absent character.
int absentRankRow(int k);

inline constexpr std::string_view kHasntPlayed = "Hasn't Played";

}  // namespace snakes::speech
