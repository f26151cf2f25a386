// Twips to a display's pixels and back, the same on every platform. Each axis
// has its own ratio of twips per pixel (15 on a 96-DPI screen); each edge is
// mapped on its own, px = round(twips / ratio), so two shapes that share an
// edge in twips share it in pixels at any density.
#pragma once

#include "forms/geometry.h"

namespace snakes::forms {

struct Font;

// Pixels from left and top up to right and bottom, which are excluded.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    constexpr bool empty() const { return right <= left || bottom <= top; }
};

class PixelMapping {
public:
    // A ratio that is not a positive finite number counts as 15; others are
    // kept between 0.5 and 1440.
    explicit PixelMapping(double twipsPerPixelX = 15, double twipsPerPixelY = 15);
    // The ratio for a display density in dots per inch; no density: 15.
    static PixelMapping forDpi(int dpiX, int dpiY);

    double twipsPerPixelX() const { return tppX_; }
    double twipsPerPixelY() const { return tppY_; }

    int x(Twips t) const;
    int y(Twips t) const;
    // The pixels a twip rectangle covers: each edge mapped on its own; empty
    // (all zero) when it covers none.
    PixelRect rect(const Rect& r) const;
    // A twip rectangle whose mapping covers every pixel of px (rounding
    // outwards); empty for an empty px.
    Rect twips(const PixelRect& px) const;
    // A pixel coordinate in twips, rounded.
    Twips twipsX(int px) const;
    Twips twipsY(int px) const;
    // A font's height in pixels, the same on every platform: its usable size
    // (usablePoints: a size that is no positive number below 1000 points is
    // the default size) at 20 twips a point, rounded, and at least a pixel.
    int fontPixels(const Font& font) const;

private:
    double tppX_;
    double tppY_;
};

}  // namespace snakes::forms
