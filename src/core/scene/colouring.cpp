#include "scene/colouring.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <span>

#include "scene/creators.h"

namespace snakes {

using forms::Colour;
using forms::rgb;

namespace {

constexpr int kSquareCount = 100;

// "Background Colour" 0 to 13; 14 is "Random", one of these drawn afresh.
constexpr std::array<Colour, 14> kBackdrops{
    rgb(0, 0, 0),        // Black
    rgb(255, 50, 80),    // Crymson Red
    rgb(50, 50, 155),    // Deep Blue
    rgb(50, 155, 50),    // Deep Green
    rgb(250, 250, 20),   // Yellow
    rgb(200, 200, 255),  // Sky Blue
    rgb(235, 160, 20),   // Orange
    rgb(200, 255, 200),  // Light Green
    rgb(255, 100, 200),  // Pink
    rgb(150, 100, 40),   // Brown
    rgb(255, 255, 255),  // White
    rgb(255, 240, 230),  // Off-white
    rgb(150, 150, 150),  // Grey
    rgb(200, 50, 100),   // Purple
};
constexpr int kRandomBackdrop = 14;

enum BoardScheme : int {
    kRandomChecks = 0,
    kRandomPattern = 1,
    kFlag = 2,
    kIdentifyTheName = 3,
    kLinearPattern = 4,
    kColourful = 5,
};

int floorOf(double x) { return static_cast<int>(std::floor(x)); }

// One sub-pattern: the colour of square index i from the three draws of that
// square (unused by the linear ones). Components may exceed 255; the packing
// saturates them.
using SubPattern = Colour (*)(int i, double u1, double u2, double u3);

constexpr int kRandomSubPatterns = 16;

const std::array<SubPattern, 32> kSubPatterns{
    // "Random  Pattern", 0 to 15.
    [](int i, double u1, double u2, double u3) {
        return rgb(230 - floorOf(2 * u1 * i), 230 - floorOf(2 * u2 * i), 230 - floorOf(2 * u3 * i));
    },
    [](int i, double u1, double u2, double u3) {
        return rgb(230 - floorOf(2 * u1 * (100 - i)), 240 - floorOf(2 * u2 * (120 - i)),
                   230 - floorOf(2 * u3 * i));
    },
    [](int i, double u1, double u2, double u3) {
        return rgb(230 - floorOf(2 * u1 * (100 - i)), 240 - floorOf(2 * u2 * (120 - i)),
                   230 - floorOf(2 * u3 * (100 - i)));
    },
    [](int i, double u1, double u2, double u3) {
        return rgb(230 - floorOf(2 * u1 * i), 240 - floorOf(2 * u2 * (120 - i)),
                   230 - floorOf(2 * u3 * i));
    },
    [](int i, double u1, double u2, double u3) {
        return rgb(floorOf(2 * u1 * (100 - i)), 240 - floorOf(2 * u2 * (120 - i)),
                   230 - floorOf(2 * u3 * i));
    },
    [](int i, double u1, double u2, double u3) {
        return rgb(230 - floorOf(2 * u1 * (100 - i)), floorOf(2 * u2 * (120 - i)),
                   230 - floorOf(2 * u3 * i));
    },
    [](int i, double u1, double u2, double u3) {
        return rgb(230 - floorOf(2 * u1 * (100 - i)), 240 - floorOf(2 * u2 * (120 - i)),
                   floorOf(2 * u3 * i));
    },
    [](int i, double u1, double u2, double u3) {
        return rgb(230 - floorOf(u1 * (100 - i)), 240 - floorOf(u2 * (120 - i)),
                   230 - floorOf(u3 * i));
    },
    [](int i, double u1, double u2, double u3) {
        return rgb(230 - floorOf(2 * u1 * (100 - i)), 240 - floorOf(2 * u2 * (120 - i)),
                   floorOf(2 * u3 * (120 - i)));
    },
    [](int i, double u1, double u2, double u3) {
        return rgb(230 - floorOf(23 * u1 * (i % 10)), 240 - floorOf(24 * u2 * (i % 10)),
                   230 - floorOf(23 * u3 * (i % 10)));
    },
    [](int i, double u1, double u2, double u3) {
        return rgb(230 - floorOf(23 * u1 * (i % 10)), 240 - floorOf(24 * u2 * (i % 10)),
                   floorOf(20 * u3 * (i % 10)));
    },
    [](int i, double u1, double u2, double u3) {
        return rgb(floorOf(46 * u1 * (i % 5)), 240 - floorOf(48 * u2 * (i % 5)),
                   floorOf(2 * u3 * i));
    },
    [](int i, double u1, double u2, double u3) {
        return rgb(240 - floorOf(2 * u1 * (i + 20)), floorOf(24 * u2 * (i % 10)),
                   floorOf(20 * u3 * (i % 5)));
    },
    [](int i, double u1, double u2, double u3) {
        return rgb(floorOf(2 * u1 * (i + 20)), floorOf(48 * u2 * (i % 5)),
                   floorOf(50 * u3 * (i % 5)));
    },
    [](int i, double u1, double u2, double u3) {
        return rgb(4 * floorOf(u1 * i), floorOf(4 * u2 * (100 - i)), floorOf(4 * u3 * i));
    },
    [](int i, double u1, double u2, double u3) {
        return rgb(2 * floorOf(150 - u1 * i), floorOf(100 + 150 * u2),
                   (i % 10) * floorOf(15 + 10 * u3));
    },
    // "Linear Pattern", 16 to 31.
    [](int i, double, double, double) { return rgb(2 * (150 - i), 2 * i, 2 * (150 - i)); },
    [](int i, double, double, double) { return rgb(2 * (150 - i), 2 * (150 - i), 2 * i); },
    [](int i, double, double, double) { return rgb(2 * i, 2 * (150 - i), 2 * i); },
    [](int i, double, double, double) { return rgb(180, 2 * (150 - i), 2 * (150 - i)); },
    [](int i, double, double, double) { return rgb(2 * (150 - i), 200, 2 * i); },
    [](int i, double, double, double) { return rgb(150, 150, 2 * (150 - i)); },
    [](int i, double, double, double) {
        return rgb(2 * (100 + i), 2 * (200 - i), 2 * (150 - i));
    },
    [](int i, double, double, double) { return rgb(2 * (150 - i), 100, 100); },
    [](int i, double, double, double) {
        return rgb(25 * (i % 10), 2 * (150 - i), 25 * (i % 10));
    },
    [](int i, double, double, double) {
        return rgb(25 * (i % 10), 25 * (i % 10), 2 * (150 - i));
    },
    [](int i, double, double, double) {
        return rgb(2 * (150 - i), 25 * (i % 10), 25 * (i % 10));
    },
    [](int i, double, double, double) {
        return rgb(25 * (i % 10), 2 * (150 - i), 2 * (150 - i));
    },
    [](int i, double, double, double) {
        return rgb(3 * i, 2 * (150 - i), 12 * (10 + i % 10));
    },
    [](int i, double, double, double) {
        return rgb(2 * (180 - i), 2 * (150 - i), 20 * (i % 10));
    },
    [](int i, double, double, double) {
        return rgb(3 * (100 - i), 2 * (150 - i), 12 * (10 + i % 10));
    },
    [](int i, double, double, double) {
        return rgb(16 * (2 + i % 13), 25 * (2 + i % 8), 80 * (i % 3));
    },
};

// A fixed picture: bands of square indices painted in order, then single
// squares on top.
struct Band {
    int first, last;
    Colour colour;
};
struct Spots {
    Colour colour;
    std::span<const int> squares;
};
struct Picture {
    std::span<const Band> bands;
    std::span<const Spots> spots;
};

constexpr std::array<Band, 3> kFlagBands{{
    {70, 99, rgb(255, 128, 0)},    // the top three rows
    {30, 69, rgb(255, 255, 255)},  // the middle four rows
    {0, 29, rgb(0, 192, 0)},       // the bottom three rows
}};
constexpr std::array<int, 8> kFlagRing{34, 35, 43, 46, 53, 56, 64, 65};
constexpr std::array<Spots, 1> kFlagSpots{{{rgb(0, 0, 128), kFlagRing}}};

constexpr std::array<Band, 1> kFaceBands{{{0, 99, rgb(255, 192, 80)}}};
constexpr std::array<int, 16> kFaceDark{23, 25, 26, 33, 35, 36, 60, 62,
                                        67, 69, 70, 72, 77, 79, 81, 88};
constexpr std::array<int, 8> kFaceOrange{54, 55, 64, 65, 73, 74, 75, 76};
constexpr std::array<int, 10> kFacePink{3, 4, 5, 6, 12, 17, 21, 28, 31, 38};
constexpr std::array<int, 2> kFaceWhite{71, 78};
constexpr std::array<Spots, 4> kFaceSpots{{
    {rgb(48, 48, 48), kFaceDark},
    {rgb(255, 128, 0), kFaceOrange},
    {rgb(255, 128, 128), kFacePink},
    {rgb(255, 255, 255), kFaceWhite},
}};

constexpr Picture kFlagPicture{kFlagBands, kFlagSpots};
constexpr Picture kFacePicture{kFaceBands, kFaceSpots};

void paintPicture(GameWindow& w, const Picture& picture) {
    for (const Band& band : picture.bands)
        for (int i = band.first; i <= band.last; ++i)
            w.squares[static_cast<std::size_t>(i)]->setFillColour(band.colour);
    for (const Spots& spots : picture.spots)
        for (int i : spots.squares) w.squares[static_cast<std::size_t>(i)]->setFillColour(spots.colour);
}

}  // namespace

Colouring::Colouring(GameWindow& window, const Settings& settings, Random& random,
                     const Clock& clock)
    : w_(window), settings_(settings), random_(random), clock_(clock) {}

void Colouring::reseedFromClock() {
    random_.reseed(static_cast<float>(clock_.secondsSinceMidnight()));
}

void Colouring::fillSquare(int i, Colour c) {
    w_.squares[static_cast<std::size_t>(i)]->setFillColour(c);
}

void Colouring::paintAtLoad() {
    signToggle_ = 6;
    reseedFromClock();
    paintBackground(true);
    paintBoard();
}

void Colouring::paintBackground(bool atLoad) {
    int v = settings_.backgroundColour;
    if (!atLoad && v != kRandomBackdrop) return;
    if (v == kRandomBackdrop) v = random_.below(static_cast<int>(kBackdrops.size()));
    if (v < 0 || v >= static_cast<int>(kBackdrops.size())) return;
    const Colour c = kBackdrops[static_cast<std::size_t>(v)];
    w_.form.root().setBackColour(c);
    w_.fr1->setBackColour(c);
    w_.start->setBackColour(c);
}

void Colouring::paintBoard() {
    if (isCyclingCreator(settings_.creator)) {
        paintCreatorBoard();
        return;
    }
    switch (settings_.boardColor) {
        case kRandomChecks: paintRandomChecks(); break;
        case kRandomPattern: paintRandomPattern(); break;
        case kFlag: paintPicture(w_, kFlagPicture); break;
        case kIdentifyTheName: paintPicture(w_, kFacePicture); break;
        case kLinearPattern: paintLinearPattern(); break;
        case kColourful: paintColourful(); break;
        default: break;  // an unknown scheme leaves the squares as they are
    }
}

// Each component: a small seed t drawn, the generator reseeded with it, then
// the component drawn from 100 to 249.
Colour Colouring::drawCheckColour() {
    std::array<int, 3> c{};
    for (int& component : c) {
        const int t = random_.below(100);
        random_.reseed(t);
        component = 100 + random_.below(150);
    }
    return rgb(c[0], c[1], c[2]);
}

void Colouring::paintRandomChecks() {
    const Colour a = drawCheckColour();
    reseedFromClock();
    const Colour b = drawCheckColour();
    for (int i = 0; i < kSquareCount; i += 2) {
        fillSquare(i, a);
        fillSquare(i + 1, b);
    }
}

void Colouring::paintRandomPattern() {
    reseedFromClock();
    const int k = random_.below(kRandomSubPatterns);
    reseedFromClock();
    paintSubPattern(k);
}

void Colouring::paintLinearPattern() {
    reseedFromClock();
    paintSubPattern(kRandomSubPatterns + random_.below(kRandomSubPatterns));
}

void Colouring::paintSubPattern(int k) {
    if (k < 0 || k >= static_cast<int>(kSubPatterns.size())) return;
    lastSubPattern_ = k;
    const SubPattern pattern = kSubPatterns[static_cast<std::size_t>(k)];
    const bool drawn = k < kRandomSubPatterns;
    for (int i = 0; i < kSquareCount; ++i) {
        double u1 = 0, u2 = 0, u3 = 0;
        if (drawn) {
            u1 = random_.uniform();
            u2 = random_.uniform();
            u3 = random_.uniform();
        }
        fillSquare(i, pattern(i, u1, u2, u3));
    }
}

void Colouring::paintColourful() {
    signToggle_ = 6;
    for (int i = 0; i < kSquareCount; ++i) {
        reseedFromClock();
        const int r = random_.below(30);
        const int g = random_.below(30);
        const int b = random_.below(30);
        fillSquare(i, rgb(200 + signToggle_ * r, 200 + signToggle_ * g, 200 + signToggle_ * b));
        signToggle_ = static_cast<std::int16_t>(-signToggle_);
    }
}

void Colouring::paintCreatorBoard() {
    reseedFromClock();
    walk_.red = static_cast<std::int16_t>(150 + random_.below(100));
    walk_.redStep = 5;
    walk_.green = static_cast<std::int16_t>(100 + random_.below(50));
    walk_.greenStep = 3;
    walk_.blue = static_cast<std::int16_t>(50 + random_.below(100));
    walk_.blueStep = 7;
    const CreatorColouring creator = creatorColouring(settings_.creator);
    for (int i = 0; i < kSquareCount; ++i) paintCreatorSquare(i, creator);
}

void Colouring::paintCreatorSquare(int i, CreatorColouring creator) {
    const int s = signToggle_;
    if (creator == CreatorColouring::Quenora) {
        fillSquare(i, rgb(255, 235, 205));
        reseedFromClock();
        const int r = random_.below(9);
        const int g = random_.below(9);
        const int b = random_.below(9);
        const int j = random_.below(99);  // never square 100
        fillSquare(j, rgb(200 + s * r, 200 + s * g, 200 + s * b));
    } else if (creator == CreatorColouring::Bexlan) {
        fillSquare(i, rgb(255 - i, 240 + 2 * s, i));
    } else if (creator == CreatorColouring::Orvina) {
        fillSquare(i, rgb(150 + i, 255 - i, 200 + 5 * s));
    } else if (creator == CreatorColouring::Vey) {
        auto inside = [](int c) { return 0 < c && c < 255; };
        if (inside(walk_.red) && inside(walk_.green) && inside(walk_.blue))
            fillSquare(i, rgb(walk_.red, walk_.green, walk_.blue));
    }
    signToggle_ = static_cast<std::int16_t>(-signToggle_);
}

// Each component moves by its step; a component that has crossed its bound
// keeps that value and turns back from the next tick on.
void Colouring::stepWalk() {
    auto step = [](std::int16_t& value, std::int16_t& delta, int low) {
        value = static_cast<std::int16_t>(value + delta);
        if (value < low || value > 255) delta = static_cast<std::int16_t>(-delta);
    };
    step(walk_.red, walk_.redStep, 100);
    step(walk_.green, walk_.greenStep, 100);
    step(walk_.blue, walk_.blueStep, 50);
}

void Colouring::cycleTick() {
    signToggle_ = static_cast<std::int16_t>(-signToggle_);
    reseedFromClock();
    const CreatorColouring creator = creatorColouring(settings_.creator);
    for (int i = 0; i < kSquareCount; ++i) paintCreatorSquare(i, creator);
    if (creator == CreatorColouring::Vey) stepWalk();
    paintAccents();
}

void Colouring::paintAccents() {
    const int a = 155 + random_.below(100);
    const int b = 155 + random_.below(100);
    const int c = 155 + random_.below(100);
    for (forms::Control* line : {w_.boardBorder, w_.titleLine, w_.creatorLine})
        line->setBorderColour(rgb(a, b, c));
    for (forms::Control* text : {w_.title, w_.creatorLabel}) text->setForeColour(rgb(b, c, a));
}

}  // namespace snakes
