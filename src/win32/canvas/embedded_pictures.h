// The windows' pictures, built into the executable as PNG data and decoded
// once by the system's image decoder (WIC).
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <vector>

#include "scene/pictures.h"

namespace snakes::win32 {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // top-down rows of 0x00RRGGBB
    bool empty() const { return pixels.empty(); }
    // A 32-bit top-down DIB header for these pixels.
    BITMAPINFO info() const;
};

class EmbeddedPictures {
public:
    // Decodes every picture found among the module's resources; a picture
    // that is missing or cannot be decoded stays empty and is not drawn.
    explicit EmbeddedPictures(HMODULE module = nullptr);
    const Picture& picture(int id) const;

private:
    std::array<Picture, pictures::kCount> pictures_;
    Picture empty_;
};

// Decodes PNG (or any format the system decodes) bytes; empty on failure.
Picture decodePicture(const void* data, std::size_t size);

}  // namespace snakes::win32
