// The pictures the windows show, named by number. Front ends load each one
// once and draw it by this number.
#pragma once

#include "picture_files.h"

namespace snakes::pictures {

inline constexpr int kPortraitsPerCharacter = 4;

// Character k's picture p: 0 delighted (the leader), 1 and 2 in between,
// 3 glum (last place, or the start).
constexpr int portrait(int k, int p) { return k * kPortraitsPerCharacter + p; }

inline constexpr int kBanner = 16;      // top of the result panel, 400 x 50
inline constexpr int kAboutMiddle = 17; // the About box's middle picture, 151 x 212
inline constexpr int kIcon = 18;        // the window icon
inline constexpr int kCount = 19;
static_assert(kFiles.size() == kCount, "resources/pictures/pictures.txt lists every picture");

// The picture's file in resources/pictures, or nullptr for no picture.
constexpr const char* fileName(int id) {
    return id >= 0 && id < kCount ? kFiles[static_cast<std::size_t>(id)] : nullptr;
}

}  // namespace snakes::pictures
