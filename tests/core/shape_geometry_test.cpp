// Where shapes and lines land in pixels: the one computation both canvases
// draw from.
#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "forms/shape_geometry.h"

namespace snakes::forms {

static std::ostream& operator<<(std::ostream& os, const PixelRect& r) {
    return os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

namespace {

TEST(ShapeGeometry, BoxesBordersAndCorners) {
    struct Case {
        const char* what;
        double tppX, tppY;
        Rect bounds;
        ShapeKind kind;
        int borderWidth;
        PixelRect box;
        Outline outline;
        int border;
    };
    const Case cases[] = {
        {"rectangle at 96 DPI", 15, 15, {150, 150, 750, 450}, ShapeKind::Rectangle, 3,
         {10, 10, 50, 30}, Outline::Box, 3},
        {"each edge on its own at 7.5 twips a pixel", 7.5, 7.5, {1695, 0, 2550, 855},
         ShapeKind::Rectangle, 1, {226, 0, 340, 114}, Outline::Box, 1},
        {"axes with ratios of their own", 7.5, 15, {1695, 855, 2550, 1710},
         ShapeKind::Rectangle, 1, {226, 57, 340, 114}, Outline::Box, 1},
        {"square on the smaller side, centred", 15, 15, {150, 150, 900, 300}, ShapeKind::Square, 0,
         {30, 10, 40, 20}, Outline::Box, 0},
        // Centred, the square's edges fall on half twips: 7.5 twips is
        // half a pixel and rounds up, as does 157.5.
        {"square whose centring falls on half a twip", 15, 15, {0, 0, 165, 150},
         ShapeKind::Square, 0, {1, 0, 11, 10}, Outline::Box, 0},
        {"circle in a tall box at 10 twips a pixel", 10, 10, {0, 0, 200, 415}, ShapeKind::Circle, 1,
         {0, 11, 20, 31}, Outline::Oval, 1},
        {"oval keeps its bounds", 7.5, 7.5, {100, 100, 955, 740}, ShapeKind::Oval, 2,
         {13, 13, 127, 99}, Outline::Oval, 2},
        {"rounded square", 15, 15, {0, 0, 900, 600}, ShapeKind::RoundedSquare, 1,
         {10, 0, 50, 40}, Outline::Rounded, 1},
        {"border wider than half the box: half, rounded up", 15, 15, {0, 0, 150, 75},
         ShapeKind::Rectangle, 9, {0, 0, 10, 5}, Outline::Box, 3},
        {"no border", 15, 15, {0, 0, 150, 150}, ShapeKind::Rectangle, 0, {0, 0, 10, 10},
         Outline::Box, 0},
        {"a negative border is none", 15, 15, {0, 0, 150, 150}, ShapeKind::Oval, -4,
         {0, 0, 10, 10}, Outline::Oval, 0},
        {"narrower than a pixel: nothing", 15, 15, {0, 0, 7, 150}, ShapeKind::Rectangle, 1,
         {}, Outline::Box, 0},
        {"a square on a side of no pixels: nothing", 15, 15, {0, 0, 900, 7}, ShapeKind::Circle, 1,
         {}, Outline::Oval, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ShapePixels s = shapePixels(c.bounds, c.kind, c.borderWidth, PixelMapping(c.tppX, c.tppY));
        EXPECT_EQ(s.box, c.box);
        EXPECT_EQ(s.outline, c.outline);
        EXPECT_EQ(s.border, c.border);
    }
}

// A box's border is four strips inside it, as wide as the border; other
// outlines leave the ring to the canvas, and only rounded ones have
// corners, a sixth of the smaller side.
TEST(ShapeGeometry, BorderStripsAndCornerRadius) {
    const PixelMapping map(15, 15);
    const ShapePixels box = shapePixels({150, 150, 750, 450}, ShapeKind::Rectangle, 3, map);
    EXPECT_EQ(box.borderStrips, (std::array<PixelRect, 4>{PixelRect{10, 10, 50, 13},
                                                          PixelRect{10, 27, 50, 30},
                                                          PixelRect{10, 10, 13, 30},
                                                          PixelRect{47, 10, 50, 30}}));
    EXPECT_EQ(box.cornerRadius, 0);
    const ShapePixels bare = shapePixels({150, 150, 750, 450}, ShapeKind::Rectangle, 0, map);
    for (const PixelRect& strip : bare.borderStrips) EXPECT_TRUE(strip.empty());
    const ShapePixels oval = shapePixels({150, 150, 750, 450}, ShapeKind::Oval, 3, map);
    for (const PixelRect& strip : oval.borderStrips) EXPECT_TRUE(strip.empty());

    // 209 pixels high: a radius of 34.83, kept whole or not as the canvas
    // needs (GDI's corner ellipse is 69 pixels across).
    const ShapePixels rounded =
        shapePixels({0, 0, 5535 + 120, 3135}, ShapeKind::RoundedRectangle, 1, map);
    EXPECT_EQ(rounded.box.height(), 209);
    EXPECT_DOUBLE_EQ(rounded.cornerRadius, 209 / 6.0);
    EXPECT_EQ(static_cast<int>(2 * rounded.cornerRadius), 69);
}

TEST(ShapeGeometry, LineEndsWidthAndReach) {
    struct Case {
        const char* what;
        double tpp;
        Twips x1, y1, x2, y2;
        int width;
        LinePixels want;
    };
    const Case cases[] = {
        {"across at 96 DPI", 15, 150, 1200, 900, 1200, 4, {10, 80, 60, 80, 4, {6, 76, 64, 84}}},
        {"ends that round at 7.5 twips a pixel", 7.5, 1507, 1493, 4511, 1493, 5,
         {201, 199, 601, 199, 5, {197, 195, 605, 203}}},
        {"drawn right to left and upwards", 15, 900, 1200, 150, 300, 1,
         {60, 80, 10, 20, 1, {8, 18, 62, 82}}},
        {"no width is a pixel", 15, 0, 0, 150, 150, 0, {0, 0, 10, 10, 1, {-2, -2, 12, 12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LinePixels l = linePixels(c.x1, c.y1, c.x2, c.y2, c.width, PixelMapping(c.tpp, c.tpp));
        EXPECT_EQ(l.x1, c.want.x1);
        EXPECT_EQ(l.y1, c.want.y1);
        EXPECT_EQ(l.x2, c.want.x2);
        EXPECT_EQ(l.y2, c.want.y2);
        EXPECT_EQ(l.width, c.want.width);
        EXPECT_EQ(l.reach, c.want.reach);
    }
}

}  // namespace
}  // namespace snakes::forms
