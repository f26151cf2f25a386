// The creator texts that change the game. They are compared exactly: case
// and surrounding blanks count.
#pragma once

#include <string_view>

namespace snakes {

// Tomarik alone plays when the creator is his name.
inline constexpr std::string_view kSoloCreator = "Tomarik";

// These creators colour the board their own way and keep it cycling.
constexpr bool isCyclingCreator(std::string_view creator) {
    return creator == "Quenora" || creator == "Bexlan" || creator == "Orvina" ||
           creator == "Vey";
}

}  // namespace snakes
