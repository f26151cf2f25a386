#include "forms/shape_geometry.h"

#include <algorithm>

namespace snakes::forms {

namespace {

bool isOval(ShapeKind k) { return k == ShapeKind::Oval || k == ShapeKind::Circle; }
bool isRounded(ShapeKind k) {
    return k == ShapeKind::RoundedRectangle || k == ShapeKind::RoundedSquare;
}
bool isSquare(ShapeKind k) {
    return k == ShapeKind::Square || k == ShapeKind::Circle || k == ShapeKind::RoundedSquare;
}

// The square on the bounds' smaller side, centred in them; its edges are
// mapped from where they fall in twips, halves included.
PixelRect centredSquare(const Rect& r, const PixelMapping& map) {
    const double side = std::min(r.width(), r.height());
    const double left = r.left + (r.width() - side) / 2.0;
    const double top = r.top + (r.height() - side) / 2.0;
    return {map.x(left), map.y(top), map.x(left + side), map.y(top + side)};
}

}  // namespace

ShapePixels shapePixels(const Rect& bounds, ShapeKind kind, int borderWidth,
                        const PixelMapping& map) {
    ShapePixels s;
    s.outline = isOval(kind) ? Outline::Oval : isRounded(kind) ? Outline::Rounded : Outline::Box;
    s.box = isSquare(kind) ? centredSquare(bounds, map) : map.rect(bounds);
    if (s.box.empty()) {
        s.box = {};
        return s;
    }
    const PixelRect& b = s.box;
    const int smaller = std::min(b.width(), b.height());
    s.border = std::clamp(borderWidth, 0, (smaller + 1) / 2);
    if (s.outline == Outline::Box && s.border > 0)
        s.borderStrips = {PixelRect{b.left, b.top, b.right, b.top + s.border},
                          PixelRect{b.left, b.bottom - s.border, b.right, b.bottom},
                          PixelRect{b.left, b.top, b.left + s.border, b.bottom},
                          PixelRect{b.right - s.border, b.top, b.right, b.bottom}};
    if (s.outline == Outline::Rounded) s.cornerRadius = smaller / 6.0;
    return s;
}

LinePixels linePixels(Twips x1, Twips y1, Twips x2, Twips y2, int widthPx, const PixelMapping& map) {
    LinePixels l;
    l.x1 = map.x(x1);
    l.y1 = map.y(y1);
    l.x2 = map.x(x2);
    l.y2 = map.y(y2);
    l.width = std::max(1, widthPx);
    // Half the pen on either side of the end pixels, a pixel for the
    // rounding of a slanted edge and one for a round cap's smoothing.
    const int reach = l.width / 2 + 2;
    l.reach = {std::min(l.x1, l.x2) - reach, std::min(l.y1, l.y2) - reach,
               std::max(l.x1, l.x2) + reach, std::max(l.y1, l.y2) + reach};
    return l;
}

}  // namespace snakes::forms
