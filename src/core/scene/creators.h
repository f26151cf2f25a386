// The creator texts that change the game. They are compared exactly: case
// and surrounding blanks count.
#pragma once

#include <string_view>

namespace snakes {

// Tomarik alone plays when the creator is his name.
inline constexpr std::string_view kSoloCreator = "Tomarik";

// These creators colour the board their own way and keep it cycling.
enum class CreatorColouring { None, Quenora, Bexlan, Orvina, Vey };

constexpr CreatorColouring creatorColouring(std::string_view creator) {
    if (creator == "Quenora") return CreatorColouring::Quenora;
    if (creator == "Bexlan") return CreatorColouring::Bexlan;
    if (creator == "Orvina") return CreatorColouring::Orvina;
    if (creator == "Vey") return CreatorColouring::Vey;
    return CreatorColouring::None;
}

constexpr bool isCyclingCreator(std::string_view creator) {
    return creatorColouring(creator) != CreatorColouring::None;
}

}  // namespace snakes
