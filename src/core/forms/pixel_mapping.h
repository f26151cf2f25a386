// Twips to a display's pixels and back, the same on every platform: the one
// place where a front end's twips become pixels or its pixels twips. Each
// axis has its own ratio of twips per pixel (15 on a 96-DPI screen); each
// edge is mapped on its own, px = round(twips / ratio), so two shapes that
// share an edge in twips share it in pixels at any density.
#pragma once

#include <algorithm>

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
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool intersects(const PixelRect& o) const {
        return !empty() && !o.empty() && left < o.right && o.left < right && top < o.bottom &&
               o.top < bottom;
    }
    // The common part; all zero when there is none.
    constexpr PixelRect intersected(const PixelRect& o) const {
        const PixelRect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                          std::min(bottom, o.bottom)};
        return r.empty() ? PixelRect{} : r;
    }
    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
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
    // The ratio in whole twips, as a screen's metrics report it.
    int wholeTwipsPerPixelX() const;
    int wholeTwipsPerPixelY() const;
    // The density the ratio stands for, in whole dots per inch.
    int dpiX() const;
    int dpiY() const;

    // A place in twips (whole or not) as a pixel edge.
    int x(double twips) const;
    int y(double twips) const;
    // The pixels a twip rectangle covers: each edge mapped on its own; empty
    // (all zero) when it covers none.
    PixelRect rect(const Rect& r) const;
    // A twip rectangle whose mapping covers every pixel of px (rounding
    // outwards); empty for an empty px.
    Rect twips(const PixelRect& px) const;
    // A pixel place (whole or not, a scaled view's, say) in twips, rounded.
    Twips twipsX(double px) const;
    Twips twipsY(double px) const;
    // A font's height in pixels, the same on every platform: its usable size
    // (usablePoints: a size that is no positive number below 1000 points is
    // the default size) at 20 twips a point, rounded, and at least a pixel.
    int fontPixels(const Font& font) const;

private:
    double tppX_;
    double tppY_;
};

}  // namespace snakes::forms
