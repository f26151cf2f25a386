// Colours as the forms speak them: red + 256 * green + 65536 * blue.
#pragma once

#include <algorithm>
#include <cstdint>

namespace snakes::forms {

using Colour = std::uint32_t;

// Packs three components; any component above 255 counts as 255 and any
// below 0 as 0.
constexpr Colour rgb(int red, int green, int blue) {
    auto clamp = [](int v) { return static_cast<Colour>(std::clamp(v, 0, 255)); };
    return clamp(red) + 256u * clamp(green) + 65536u * clamp(blue);
}

constexpr int redOf(Colour c) { return static_cast<int>(c & 0xFFu); }
constexpr int greenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFFu); }
constexpr int blueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFFu); }

inline constexpr Colour kBlack = rgb(0, 0, 0);
inline constexpr Colour kWhite = rgb(255, 255, 255);

}  // namespace snakes::forms
