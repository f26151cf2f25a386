// Where a shape or a line lies in pixels. The painter works this out for
// every canvas, so that each front end only fills and strokes the pixel
// rectangles it is given and every platform puts a shape's edges, its
// border and its line ends on the same pixels.
#pragma once

#include <array>
#include <cstdint>

#include "forms/control.h"
#include "forms/geometry.h"
#include "forms/pixel_mapping.h"

namespace snakes::forms {

// How a canvas outlines a shape's box.
enum class Outline : std::uint8_t {
    Box,      // rectangles and squares: the box itself
    Oval,     // ovals and circles: the ellipse the box holds
    Rounded,  // rounded rectangles and squares: the box with rounded corners
};

struct ShapePixels {
    // The bounds in pixels; a square, circle or rounded square takes the
    // smaller side, centred in the bounds. Empty: nothing to draw.
    PixelRect box;
    Outline outline = Outline::Box;
    // The border's width in pixels, inside the box: the width asked for,
    // at most half the box's smaller side (rounded up), 0 without a border.
    int border = 0;
    // A box outline's border as four strips, top, bottom, left and right
    // (all empty without a border).
    std::array<PixelRect, 4> borderStrips{};
    // A rounded outline's corner radius in pixels: a sixth of the box's
    // smaller side.
    double cornerRadius = 0;
};

// A shape of the given kind with bounds in twips; borderWidth in pixels, 0
// for none (a negative width counts as none).
ShapePixels shapePixels(const Rect& bounds, ShapeKind kind, int borderWidth,
                        const PixelMapping& map);

struct LinePixels {
    // The end points, each the pixel its twips map to.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The pen's width in pixels, at least one.
    int width = 1;
    // Every pixel the line can touch, whatever its slope and caps: a line
    // whose reach misses the area being painted need not be drawn.
    PixelRect reach;
};

LinePixels linePixels(Twips x1, Twips y1, Twips x2, Twips y2, int widthPx, const PixelMapping& map);

}  // namespace snakes::forms
