// The colours of the game window: backdrop, board schemes, creator colourings
// with their cycling, and the accent colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fakes.h"
#include "forms/colour.h"
#include "random.h"
#include "scene/colouring.h"
#include "scene/game_window.h"
#include "settings/settings.h"

namespace snakes {
namespace {

using forms::Colour;
using forms::rgb;
using Rgb = std::array<int, 3>;

Rgb rgbOf(Colour c) { return {forms::redOf(c), forms::greenOf(c), forms::blueOf(c)}; }

class ColouringFixture : public ::testing::Test {
protected:
    GameWindow w;
    Settings settings;
    Random random{20240611};
    snakes::testing::StepClock clock;
    Colouring colouring{w, settings, random, clock};

    // Square 1 to 100.
    Rgb square(int n) const { return rgbOf(w.squares[static_cast<std::size_t>(n - 1)]->fillColour()); }
    std::array<Colour, 100> board() const {
        std::array<Colour, 100> fills{};
        for (std::size_t i = 0; i < fills.size(); ++i) fills[i] = w.squares[i]->fillColour();
        return fills;
    }
    std::array<Rgb, 3> backdrop() {
        return {rgbOf(w.form.root().backColour()), rgbOf(w.fr1->backColour()),
                rgbOf(w.start->backColour())};
    }
    void setBackdrop(Colour c) {
        for (forms::Control* s : {&w.form.root(), w.fr1, w.start}) s->setBackColour(c);
    }
};

// ---------------------------------------------------------------- backdrop

class BackgroundColour : public ColouringFixture {};

// The fixed rows of "Background Colour", by value 0 to 13.
const std::array<Rgb, 14> kBackdropRows{{
    {0, 0, 0}, {255, 50, 80}, {50, 50, 155}, {50, 155, 50}, {250, 250, 20},
    {200, 200, 255}, {235, 160, 20}, {200, 255, 200}, {255, 100, 200}, {150, 100, 40},
    {255, 255, 255}, {255, 240, 230}, {150, 150, 150}, {200, 50, 100},
}};

TEST_F(BackgroundColour, FixedSettingPaintsWindowBoardFrameAndPortraitPanelOnly) {
    for (int v = 0; v < 14; ++v) {
        SCOPED_TRACE(v);
        setBackdrop(rgb(1, 2, 3));
        settings.backgroundColour = static_cast<std::int16_t>(v);
        colouring.paintBackground(true);
        const Rgb want = kBackdropRows[static_cast<std::size_t>(v)];
        EXPECT_EQ(backdrop(), (std::array<Rgb, 3>{want, want, want}));
        EXPECT_EQ(rgbOf(w.frame1->backColour()), (Rgb{0, 0, 0}));
        EXPECT_EQ(rgbOf(w.frmNewGame->backColour()), (Rgb{0, 0, 0}));
    }
}

TEST_F(BackgroundColour, RandomDrawsEveryFixedRowEvenly) {
    settings.backgroundColour = 14;
    std::map<Rgb, int> seen;
    const int draws = 2800;
    for (int n = 0; n < draws; ++n) {
        setBackdrop(rgb(1, 2, 3));
        colouring.paintBackground(n % 2 == 0);  // at the load and at a game start alike
        const auto b = backdrop();
        ASSERT_EQ(b[1], b[0]);
        ASSERT_EQ(b[2], b[0]);
        ++seen[b[0]];
    }
    ASSERT_EQ(seen.size(), kBackdropRows.size());
    for (const Rgb& row : kBackdropRows) {
        SCOPED_TRACE(::testing::PrintToString(row));
        EXPECT_GT(seen[row], draws / 14 / 2);
        EXPECT_LT(seen[row], draws / 14 * 2);
    }
}

TEST_F(BackgroundColour, GameStartKeepsAFixedBackdrop) {
    settings.backgroundColour = 3;
    colouring.paintBackground(true);
    settings.backgroundColour = 5;  // changed to another fixed colour meanwhile
    for (int n = 0; n < 3; ++n) colouring.paintBackground(false);
    const Rgb green{50, 155, 50};
    EXPECT_EQ(backdrop(), (std::array<Rgb, 3>{green, green, green}));
}

TEST_F(BackgroundColour, OutOfRangeSettingPaintsNothing) {
    for (int v : {-1, 15, 255}) {
        SCOPED_TRACE(v);
        setBackdrop(rgb(1, 2, 3));
        settings.backgroundColour = static_cast<std::int16_t>(v);
        colouring.paintBackground(true);
        colouring.paintBackground(false);
        const Rgb keep{1, 2, 3};
        EXPECT_EQ(backdrop(), (std::array<Rgb, 3>{keep, keep, keep}));
    }
}

// ------------------------------------------------------------ board schemes

class BoardScheme : public ColouringFixture {};

TEST_F(BoardScheme, RandomChecksIsATrueCheckerboard) {
    settings.boardColor = 0;
    std::set<Rgb> oddColours;
    for (int game = 0; game < 5; ++game) {
        SCOPED_TRACE(game);
        clock.now += 90'000;
        colouring.paintBoard();
        const Rgb a = square(1), b = square(2);
        EXPECT_NE(a, b);
        for (int n = 1; n <= 100; ++n) ASSERT_EQ(square(n), n % 2 == 1 ? a : b) << "square " << n;
        EXPECT_NE(square(1), square(20));  // one above the other
        for (const Rgb& c : {a, b})
            for (int component : c) {
                EXPECT_GE(component, 100);
                EXPECT_LE(component, 249);
            }
        oddColours.insert(a);
    }
    EXPECT_GT(oddColours.size(), 1u);  // each game draws afresh
}

TEST_F(BoardScheme, RandomAndLinearPatternsShowAllTheirSubPatterns) {
    struct Case {
        std::int16_t scheme;
        int first;
    };
    for (const Case c : {Case{1, 0}, Case{4, 16}}) {
        SCOPED_TRACE(c.scheme);
        settings.boardColor = c.scheme;
        std::set<int> seen;
        for (int game = 0; game < 400; ++game) {
            clock.now += 60'000;
            colouring.paintBoard();
            seen.insert(colouring.lastSubPattern());
        }
        std::set<int> all;
        for (int k = c.first; k < c.first + 16; ++k) all.insert(k);
        EXPECT_EQ(seen, all);
    }
}

TEST_F(BoardScheme, LinearPatternSixteenSaturatesTheFirstSquares) {
    colouring.paintSubPattern(16);
    for (int n = 1; n <= 23; ++n) EXPECT_EQ(square(n), (Rgb{255, 2 * (n - 1), 255})) << n;
    EXPECT_EQ(square(24), (Rgb{254, 46, 254}));
    EXPECT_EQ(square(100), (Rgb{102, 198, 102}));
    EXPECT_EQ(colouring.lastSubPattern(), 16);
}

// Cells of the sub-patterns that do not depend on the draws (-1: does), at
// the edges where components saturate.
TEST_F(BoardScheme, SubPatternCells) {
    struct Cell {
        int k, square;
        Rgb want;
    };
    const Cell cells[] = {
        {0, 1, {230, 230, 230}},   {3, 1, {230, -1, 230}},    {6, 1, {-1, -1, 0}},
        {9, 11, {230, 240, 230}},  {10, 21, {230, 240, 0}},   {11, 1, {0, 240, 0}},
        {12, 11, {-1, 0, 0}},      {14, 1, {0, -1, 0}},       {15, 1, {255, -1, 0}},
        {22, 28, {254, 255, 246}}, {22, 29, {255, 255, 244}}, {22, 73, {255, 255, 156}},
        {22, 74, {255, 254, 154}}, {24, 10, {225, 255, 225}}, {28, 85, {252, 132, 168}},
        {28, 86, {255, 130, 180}}, {29, 53, {255, 196, 40}},  {29, 54, {254, 194, 60}},
        {30, 16, {255, 255, 180}}, {30, 17, {252, 255, 192}}, {31, 14, {32, 175, 80}},
    };
    for (const Cell& c : cells) {
        SCOPED_TRACE(::testing::Message() << "sub-pattern " << c.k << ", square " << c.square);
        colouring.paintSubPattern(c.k);
        Rgb got = square(c.square);
        for (std::size_t x = 0; x < 3; ++x)
            if (c.want[x] < 0) got[x] = -1;
        EXPECT_EQ(got, c.want);
    }
}

TEST_F(BoardScheme, RandomSubPatternsDrawPerSquare) {
    // Square 100 of sub-pattern 15 has blue 9 * floor(15 + 10 U): 135 to 216.
    std::set<int> blues;
    for (int n = 0; n < 200; ++n) {
        colouring.paintSubPattern(15);
        blues.insert(square(100)[2]);
    }
    EXPECT_EQ(blues, (std::set<int>{135, 144, 153, 162, 171, 180, 189, 198, 207, 216}));
}

// The pictures as seen on the board, top row first, left to right.
struct PictureCase {
    std::int16_t scheme;
    std::array<const char*, 10> rows;
    std::map<char, Rgb> legend;
};

TEST_F(BoardScheme, FixedPicturesMatchTheirDrawings) {
    const PictureCase cases[] = {
        {2,
         {"OOOOOOOOOO", "OOOOOOOOOO", "OOOOOOOOOO", "WWWWNNWWWW", "WWWNWWNWWW",
          "WWWNWWNWWW", "WWWWNNWWWW", "GGGGGGGGGG", "GGGGGGGGGG", "GGGGGGGGGG"},
         {{'O', {255, 128, 0}}, {'W', {255, 255, 255}}, {'N', {0, 0, 128}}, {'G', {0, 192, 0}}}},
        {3,
         {"bbbbbbbbbb", "bGbbbbbbGb", "GWGOOOOGWG", "GbGbOObGbG", "bbbbOObbbb",
          "bbbbbbbbbb", "bRbGGbGbRb", "bRbGbGGbRb", "bbRbbbbRbb", "bbbRRRRbbb"},
         {{'b', {255, 192, 80}},
          {'G', {48, 48, 48}},
          {'O', {255, 128, 0}},
          {'R', {255, 128, 128}},
          {'W', {255, 255, 255}}}},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.scheme);
        settings.boardColor = c.scheme;
        colouring.paintBoard();
        for (const forms::Control* s : w.squares) {
            const int column = (s->left() - 360) / 840;
            const int rowFromTop = 9 - (7800 - s->top()) / 840;
            const char cell = c.rows[static_cast<std::size_t>(rowFromTop)][column];
            EXPECT_EQ(rgbOf(s->fillColour()), c.legend.at(cell)) << s->displayName();
        }
    }
}

TEST_F(BoardScheme, ColourfulAlternatesLightAndDarkSquares) {
    settings.boardColor = 5;
    colouring.setSignToggle(-6);
    colouring.paintBoard();  // the clock stands still throughout
    std::set<Rgb> light, dark;
    for (int n = 1; n <= 100; ++n) {
        SCOPED_TRACE(n);
        const Rgb c = square(n);
        for (int component : c) {
            if (n % 2 == 1) {
                EXPECT_GE(component, 200);
            } else {
                EXPECT_GE(component, 26);
                EXPECT_LE(component, 200);
            }
        }
        (n % 2 == 1 ? light : dark).insert(c);
    }
    EXPECT_EQ(colouring.signToggle(), 6);
    // Reseeding from a clock that has not moved does not repeat the draws.
    EXPECT_GT(light.size(), 10u);
    EXPECT_GT(dark.size(), 40u);
}

TEST_F(BoardScheme, UnknownSchemeKeepsTheSquares) {
    const auto design = board();
    for (int v : {6, -1}) {
        SCOPED_TRACE(v);
        settings.boardColor = static_cast<std::int16_t>(v);
        colouring.paintAtLoad();
        EXPECT_EQ(board(), design);
    }
}

TEST_F(BoardScheme, OnlyTheFourCreatorsExactlyAreSpecial) {
    settings.boardColor = 2;
    for (const char* creator : {"Tomarik", "Korin Vey", "bexlan", "Vey ", ""}) {
        SCOPED_TRACE(creator);
        settings.creator = creator;
        colouring.paintAtLoad();
        EXPECT_EQ(square(1), (Rgb{0, 192, 0}));
        EXPECT_EQ(square(36), (Rgb{0, 0, 128}));
        EXPECT_EQ(square(100), (Rgb{255, 128, 0}));
        w.squares[0]->setFillColour(rgb(1, 2, 3));
    }
}

// --------------------------------------------------- creator colourings

class CreatorColouring : public ColouringFixture {};

TEST_F(CreatorColouring, BexlanAndOrvinaBlinkInTwoShades) {
    struct Case {
        const char* creator;
        Rgb square1, square2, square100;     // after the load
        Rgb square1Tick, square2Tick;        // after one tick
    };
    const Case cases[] = {
        {"Bexlan", {255, 252, 0}, {254, 228, 1}, {156, 228, 99}, {255, 228, 0}, {254, 252, 1}},
        {"Orvina", {150, 255, 230}, {151, 254, 170}, {249, 156, 170}, {150, 255, 170},
         {151, 254, 230}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.creator);
        settings.creator = c.creator;
        settings.boardColor = 2;  // ignored for these creators
        colouring.paintAtLoad();
        EXPECT_EQ(square(1), c.square1);
        EXPECT_EQ(square(2), c.square2);
        EXPECT_EQ(square(100), c.square100);
        EXPECT_EQ(colouring.signToggle(), 6);

        const WalkColour walk = colouring.walkColour();
        EXPECT_EQ((std::array<int, 3>{walk.redStep, walk.greenStep, walk.blueStep}),
                  (std::array<int, 3>{5, 3, 7}));
        EXPECT_TRUE(walk.red >= 150 && walk.red <= 249);
        EXPECT_TRUE(walk.green >= 100 && walk.green <= 149);
        EXPECT_TRUE(walk.blue >= 50 && walk.blue <= 149);

        colouring.cycleTick();
        EXPECT_EQ(square(1), c.square1Tick);
        EXPECT_EQ(square(2), c.square2Tick);
        EXPECT_EQ(colouring.walkColour().red, walk.red);  // only "Vey" walks
        EXPECT_NE(rgbOf(w.boardBorder->borderColour()), (Rgb{255, 255, 0}));  // accents too
    }
}

TEST_F(CreatorColouring, QuenoraNeverRecoloursSquare100) {
    settings.creator = "Quenora";
    colouring.paintAtLoad();
    int randomSquares = 0;
    for (int pass = 0; pass < 1000; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(square(100), (Rgb{255, 235, 205}));
        for (int n = 1; n < 100; ++n) {
            const Rgb c = square(n);
            if (c == Rgb{255, 235, 205}) continue;
            ++randomSquares;
            for (int component : c) {
                EXPECT_GE(component, 152);
                EXPECT_LE(component, 248);
            }
        }
        clock.now += 3000;
        colouring.cycleTick();
    }
    EXPECT_GT(randomSquares, 0);
}

TEST_F(CreatorColouring, VeyPaintsTheWholeBoardInTheWalkColour) {
    settings.creator = "Vey";
    colouring.paintAtLoad();
    const WalkColour walk = colouring.walkColour();
    for (int n = 1; n <= 100; ++n) ASSERT_EQ(square(n), (Rgb{walk.red, walk.green, walk.blue}));
}

TEST_F(CreatorColouring, VeyWalkTurnsAtItsBounds) {
    using Tick = std::optional<Rgb>;  // what the tick paints; nothing: the board stays
    struct Case {
        const char* name;
        WalkColour start;
        std::vector<Tick> ticks;
    };
    const Case cases[] = {
        {"red reaches 255",
         {250, 150, 100, 5, 3, 7},
         {Rgb{250, 150, 100}, std::nullopt, std::nullopt, std::nullopt, Rgb{250, 162, 128}}},
        {"all below their lower bounds",
         {105, 103, 57, -5, -3, -7},
         {Rgb{105, 103, 57}, Rgb{100, 100, 50}, Rgb{95, 97, 43}, Rgb{100, 100, 50},
          Rgb{105, 103, 57}}},
    };
    settings.creator = "Vey";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        colouring.setWalkColour(c.start);
        for (std::size_t t = 0; t < c.ticks.size(); ++t) {
            SCOPED_TRACE(t + 1);
            const auto before = board();
            colouring.cycleTick();
            if (!c.ticks[t]) {
                EXPECT_EQ(board(), before);
                continue;
            }
            for (int n = 1; n <= 100; ++n) ASSERT_EQ(square(n), *c.ticks[t]) << "square " << n;
        }
    }
}

// ----------------------------------------------------------------- accents

class Accents : public ColouringFixture {};

TEST_F(Accents, LinesTakeThreeDrawsAndTextsTheSameTurnedByOnePlace) {
    std::array<std::set<int>, 3> values;  // what a, b and c each came to
    bool threeDraws = false;
    for (int n = 0; n < 2000; ++n) {
        colouring.paintAccents();
        const Rgb abc = rgbOf(w.boardBorder->borderColour());
        ASSERT_EQ(rgbOf(w.titleLine->borderColour()), abc);
        ASSERT_EQ(rgbOf(w.creatorLine->borderColour()), abc);
        const Rgb bca{abc[1], abc[2], abc[0]};
        ASSERT_EQ(rgbOf(w.title->foreColour()), bca);
        ASSERT_EQ(rgbOf(w.creatorLabel->foreColour()), bca);
        for (std::size_t x = 0; x < 3; ++x) values[x].insert(abc[x]);
        threeDraws = threeDraws || abc[0] != abc[1] || abc[1] != abc[2];
    }
    EXPECT_TRUE(threeDraws);
    for (const auto& v : values) {
        EXPECT_EQ(*v.begin(), 155);
        EXPECT_EQ(*v.rbegin(), 254);
        EXPECT_EQ(v.size(), 100u);
    }
    // The shadows stay black.
    EXPECT_EQ(rgbOf(w.titleShadow->foreColour()), (Rgb{0, 0, 0}));
    EXPECT_EQ(rgbOf(w.creatorShadow->foreColour()), (Rgb{0, 0, 0}));
}

}  // namespace
}  // namespace snakes
