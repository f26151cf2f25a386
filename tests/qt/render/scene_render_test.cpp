// The game window as the canvas paints it: board schemes, backdrop, border,
// tokens, dice and labels, checked at known places on a usual screen and on
// one of twice the pixel density.
#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "game/roster.h"
#include "render_fixture.h"

namespace snakes::testing {
namespace {

class SceneRender : public ::testing::TestWithParam<double> {
protected:
    Picture paint(SaverRun& run) {
        Picture pic(run.form(), GetParam());
        EXPECT_FALSE(pic.image.isNull());
        return pic;
    }
};

INSTANTIATE_TEST_SUITE_P(Densities, SceneRender, kDensities);

constexpr Colour kOrange = rgb(255, 128, 0);

// Read near a corner of a square that nothing else covers there: top left
// (0) or top right (1).
TEST_P(SceneRender, FixedSchemesFillTheirSquares) {
    struct Case {
        const char* scheme;
        int square;
        int corner;
        Colour colour;
    };
    const Colour white = rgb(255, 255, 255), navy = rgb(0, 0, 128), green = rgb(0, 192, 0);
    const Colour base = rgb(255, 192, 80), grey = rgb(48, 48, 48), pink = rgb(255, 128, 128);
    const Case cases[] = {
        {"2", 93, 0, kOrange}, {"2", 76, 0, kOrange}, {"2", 71, 1, kOrange}, {"2", 48, 0, white},
        {"2", 32, 0, white},   {"2", 70, 1, white},   {"2", 35, 0, navy},    {"2", 47, 1, navy},
        {"2", 57, 0, navy},    {"2", 65, 0, navy},    {"2", 12, 0, green},   {"2", 9, 0, green},
        {"2", 30, 1, green},   {"3", 100, 0, base},   {"3", 53, 0, base},    {"3", 24, 1, grey},
        {"3", 89, 1, grey},    {"3", 71, 0, grey},    {"3", 75, 0, kOrange}, {"3", 56, 1, kOrange},
        {"3", 72, 1, white},   {"3", 79, 0, white},   {"3", 13, 1, pink},    {"3", 29, 0, pink},
        {"3", 4, 0, pink},
    };
    for (const char* scheme : {"2", "3"}) {
        SaverRun run({{"Board_Color", scheme}});
        run.play(0);
        const Picture pic = paint(run);
        for (const Case& c : cases) {
            if (std::string(c.scheme) != scheme) continue;
            EXPECT_TRUE(colourIs(pic, run.inSquare(c.square, c.corner ? 735 : 120, 120), c.colour))
                << "scheme " << scheme << ", square " << c.square;
        }
    }
}

TEST_P(SceneRender, SharedSquareEdgesAreOneLine) {
    SaverRun run({{"Board_Color", "2"}});
    run.play(0);
    const Picture pic = paint(run);
    // Counts the runs of black pixels between two places on a row or column.
    auto blackRuns = [&](std::pair<Twips, Twips> from, std::pair<Twips, Twips> to) {
        const QPoint a = pic.pixel(from.first, from.second);
        const QPoint b = pic.pixel(to.first, to.second);
        const QPoint step(a.x() == b.x() ? 0 : 1, a.y() == b.y() ? 0 : 1);
        std::vector<int> runs;
        bool inRun = false;
        for (QPoint p = a; p != b + step; p += step) {
            const bool black = pic.at(p) == forms::kBlack;
            if (black && !inRun) runs.push_back(0);
            if (black) ++runs.back();
            inRun = black;
        }
        return runs;
    };
    // 85 and 86 side by side; 85 above 76.
    EXPECT_EQ(blackRuns(run.inSquare(85, 400, 120), run.inSquare(86, 400, 120)),
              std::vector<int>{1});
    EXPECT_EQ(blackRuns(run.inSquare(85, 120, 400), run.inSquare(76, 120, 400)),
              std::vector<int>{1});
}

TEST_P(SceneRender, BackdropColoursWindowBoardFrameAndPortraitPanelButNotTheResults) {
    SaverRun run({{"Background Colour", "10"}, {"Result Time", "0"}});
    run.play(24 * 3600 * 1000, 1);
    ASSERT_TRUE(run.window().frame1->visible());
    const Picture pic = paint(run);
    const Colour white = rgb(255, 255, 255);
    EXPECT_TRUE(colourIs(pic, {30, 30}, white)) << "window";
    EXPECT_TRUE(colourIs(pic, {run.form().root().width() - 30, 30}, white)) << "window";
    EXPECT_TRUE(colourIs(pic, run.onBoardFrame(100, 9000), white)) << "board frame";
    EXPECT_TRUE(colourIs(pic, run.onBoardFrame(9380 + 2775 - 100, 3000), white))
        << "portrait panel";
    EXPECT_TRUE(colourIs(pic, run.onBoardFrame(2120 + 150, 500 + 6500), forms::kBlack))
        << "result panel";
    EXPECT_TRUE(colourIs(pic, run.onBoardFrame(2120 + 3900, 500 + 6900), forms::kBlack))
        << "result panel";
}

TEST_P(SceneRender, BoardBorderAndTitleLineHaveTheirAccentColours) {
    SaverRun run;
    run.play(0);
    const Picture pic = paint(run);
    const Colour border = run.window().boardBorder->borderColour();
    const Twips inset = static_cast<Twips>(2.5 * pic.tpp);  // within the 6-pixel border
    EXPECT_TRUE(colourIs(pic, run.onBoardFrame(240 + 4300, 120 + inset), border)) << "top";
    EXPECT_TRUE(colourIs(pic, run.onBoardFrame(240 + 8655 - inset, 120 + 4300), border)) << "right";
    EXPECT_TRUE(colourIs(pic, run.onBoardFrame(240 + 4300, 120 + 8655 - inset), border))
        << "bottom";
    // Past the border, before the squares: the board frame's backdrop.
    EXPECT_TRUE(colourIs(pic, run.onBoardFrame(240 + 4300, 120 + static_cast<Twips>(6.5 * pic.tpp)),
                         forms::kBlack));
    EXPECT_TRUE(colourIs(pic, run.onBoardFrame(760, 120), run.window().titleLine->borderColour()));
}

// A token's ring, read four pixels in from its edge on every side, shows
// above squares, numbers, snakes and ladders.
TEST_P(SceneRender, TokensShowTheirRingsOnTheirSquares) {
    // The squares of characters 0 to 3, one placement per picture.
    const std::array<int, 4> placements[] = {{5, 87, 38, 100}, {63, 1, 50, 99}};
    SaverRun run({{"Board_Color", "2"}});
    run.play(0);
    for (const auto& squares : placements) {
        for (int k = 0; k < 4; ++k) run.putToken(k, squares[static_cast<std::size_t>(k)]);
        const Picture pic = paint(run);
        for (int k = 0; k < 4; ++k) {
            const int square = squares[static_cast<std::size_t>(k)];
            const auto p = board::tokenPlace(square);
            const Colour ring = kRoster[static_cast<std::size_t>(k)].tokenBorder;
            const Twips in = static_cast<Twips>(4.5 * pic.tpp);
            const Twips size = board::kTokenSize, mid = size / 2;
            for (auto [dx, dy] :
                 {std::pair{in, mid}, {size - in, mid}, {mid, in}, {mid, size - in}})
                EXPECT_TRUE(colourIs(pic, run.onBoardFrame(p.left + dx, p.top + dy), ring))
                    << "token " << k << " on square " << square;
        }
    }
}

// Inside a token, black lines run in the character's pattern and the square
// shows between them.
TEST_P(SceneRender, TokenPatternsRunTheirWay) {
    struct Case {
        int k;
        QPoint along;  // from one pixel of a line to the next
    };
    const Case cases[] = {
        {0, {0, 1}},   // vertical
        {1, {1, 0}},   // horizontal
        {2, {1, -1}},  // upward diagonal, "/"
        {3, {1, 1}},   // downward diagonal, "\"
    };
    SaverRun run({{"Board_Color", "2"}});
    run.play(0);
    const int squares[4] = {3, 5, 7, 9};
    for (int k = 0; k < 4; ++k) run.putToken(k, squares[k]);
    const Picture pic = paint(run);
    const std::array<QPoint, 4> directions{{{0, 1}, {1, 0}, {1, -1}, {1, 1}}};
    for (const Case& c : cases) {
        const auto p = board::tokenPlace(squares[c.k]);
        const auto [cx, cy] =
            run.onBoardFrame(p.left + board::kTokenSize / 2, p.top + board::kTokenSize / 2);
        const QPoint centre = pic.pixel(cx, cy);
        const int reach = static_cast<int>(150 / pic.tpp);  // well inside the ring
        int black = 0, square = 0;
        std::array<int, 4> continued{};
        for (int y = -reach; y <= reach; ++y) {
            for (int x = -reach; x <= reach; ++x) {
                const QPoint q = centre + QPoint(x, y);
                const Colour colour = pic.at(q);
                if (colour == rgb(0, 192, 0)) ++square;
                if (colour != forms::kBlack) continue;
                ++black;
                for (std::size_t d = 0; d < directions.size(); ++d)
                    if (pic.at(q + directions[d]) == forms::kBlack) ++continued[d];
            }
        }
        ASSERT_GT(black, 0) << "token " << c.k;
        EXPECT_GT(square, black) << "token " << c.k << ": the square should show through";
        for (std::size_t d = 0; d < directions.size(); ++d) {
            const double share = static_cast<double>(continued[d]) / black;
            if (directions[d] == c.along)
                EXPECT_GT(share, 0.8) << "token " << c.k;
            else
                EXPECT_LT(share, 0.5) << "token " << c.k << ", direction " << d;
        }
    }
}

// The dice is a disc 855 across, centred in its 975-wide box, filled with
// the colour of whoever rolled last.
TEST_P(SceneRender, DiceShowsTheLastRollersColour) {
    struct LastRoll : GameObserver {
        void rolled(const RollRecord& r) override { who = r.who; }
        int who = -1;
    };
    SaverRun run;
    LastRoll last;
    run.sim->addObserver(&last);
    std::array<bool, 4> seen{};
    for (std::int64_t ms = 1000; ms <= 12000; ms += 1000) {
        run.play(ms);
        ASSERT_GE(last.who, 0);
        seen[static_cast<std::size_t>(last.who)] = true;
        const Picture pic = paint(run);
        const Colour fill = kRoster[static_cast<std::size_t>(last.who)].diceFill;
        const forms::Control& dice = *run.window().diceBox;
        const Twips cx = dice.left() + dice.width() / 2, cy = dice.top() + dice.height() / 2;
        const Twips discLeft = dice.left() + (dice.width() - dice.height()) / 2;
        // Beside and below the digit, and just inside the disc's edge.
        for (auto [x, y] :
             {std::pair{cx - 240, cy}, {cx + 240, cy}, {cx, cy + 270}, {discLeft + 60, cy}})
            EXPECT_TRUE(colourIs(pic, run.onBoardFrame(x, y), fill))
                << "at " << ms << " ms, character " << last.who << " rolled last";
        // Left of the disc, still inside the box: the backdrop.
        EXPECT_TRUE(colourIs(pic, run.onBoardFrame(dice.left() + 30, cy), forms::kBlack));
    }
    EXPECT_GE(std::count(seen.begin(), seen.end(), true), 3);
}

// Roll labels that wait for their turn are drawn engraved in grey; the one
// whose turn it is in black.
TEST_P(SceneRender, DisabledRollLabelsAreGreyed) {
    SaverRun run;
    run.play(0);
    const Picture pic = paint(run);
    for (int k = 0; k < 4; ++k) {
        const forms::Control& label = *run.window().rollLabels[static_cast<std::size_t>(k)];
        // Every pixel of the label, its edges left out.
        const forms::Rect r = label.screenBounds();
        const Twips px = static_cast<Twips>(pic.tpp), edge = 2 * px;
        int grey = 0, black = 0;
        for (Twips y = r.top + edge; y < r.bottom - edge; y += px)
            for (Twips x = r.left + edge; x < r.right - edge; x += px) {
                const Colour c = pic.at(x, y);
                grey += c == rgb(128, 128, 128);
                black += c == forms::kBlack;
            }
        if (label.enabled()) {
            EXPECT_GT(black, 0) << "label " << k;
            EXPECT_EQ(grey, 0) << "label " << k;
        } else {
            EXPECT_GT(grey, 0) << "label " << k;
            EXPECT_EQ(black, 0) << "label " << k;
        }
    }
}

}  // namespace
}  // namespace snakes::testing

namespace snakes::testing {
namespace {

// Captions grow with the pixel density: the ink of a square's number is
// twice as tall and wide at twice the density.
TEST(SceneText, ScalesWithDensity) {
    SaverRun run;
    run.play(0);
    const forms::Rect label = run.window().numberLabels[99]->screenBounds();
    auto inkSize = [&](double tpp) {
        const Picture pic(run.form(), tpp);
        const QRect box = qt::toQRect(forms::PixelMapping(tpp, tpp).rect(label));
        QRect ink;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const QRgb c = pic.image.pixel(x, y);
                if (qRed(c) + qGreen(c) + qBlue(c) < 150) ink |= QRect(x, y, 1, 1);
            }
        return ink.size();
    };
    const QSize usual = inkSize(15), dense = inkSize(7.5);
    ASSERT_GT(usual.height(), 8);
    EXPECT_NEAR(static_cast<double>(dense.height()) / usual.height(), 2.0, 0.2);
    EXPECT_NEAR(static_cast<double>(dense.width()) / usual.width(), 2.0, 0.2);
}

}  // namespace
}  // namespace snakes::testing
