#include <gtest/gtest.h>

#include <set>

#include "game/board.h"
#include "sim_fixture.h"

namespace snakes {
namespace {

struct PlaceCase {
    int square, row, column, left, top;
};

TEST(Board, TokenPlacesOfKnownSquares) {
    const PlaceCase cases[] = {
        {1, 0, 0, 500, 7920},   {10, 0, 9, 8060, 7920}, {11, 1, 9, 8060, 7080},
        {20, 1, 0, 500, 7080},  {21, 2, 0, 500, 6240},  {55, 5, 5, 4700, 3720},
        {91, 9, 9, 8060, 360},  {100, 9, 0, 500, 360},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.square);
        EXPECT_EQ(board::row(c.square), c.row);
        EXPECT_EQ(board::column(c.square), c.column);
        EXPECT_EQ(board::tokenPlace(c.square), (board::Point{c.left, c.top}));
        // The token sits 140 twips right of and 120 below its square's corner.
        auto sq = board::squarePlace(c.square);
        EXPECT_EQ(sq.left + 140, c.left);
        EXPECT_EQ(sq.top + 120, c.top);
    }
}

TEST(Board, SerpentineWalkMovesOneCellAtATime) {
    std::set<std::pair<int, int>> cells;
    for (int s = 1; s <= 100; ++s) {
        cells.insert({board::row(s), board::column(s)});
        if (s == 100) break;
        const int dr = board::row(s + 1) - board::row(s);
        const int dc = board::column(s + 1) - board::column(s);
        EXPECT_EQ(std::abs(dr) + std::abs(dc), 1) << "from square " << s;
        EXPECT_GE(dr, 0);
    }
    EXPECT_EQ(cells.size(), 100u);
}

TEST(Board, PlaceTokenMovesOnlyThatToken) {
    auto sim = testing::makeSim();
    App& app = sim->app();
    app.state().playerSquare = {1, 55, 91, 100};
    for (int k = 0; k < 4; ++k) app.game().placeToken(k);
    GameWindow& w = app.window();
    const int squares[] = {1, 55, 91, 100};
    for (int k = 0; k < 4; ++k) {
        auto p = board::tokenPlace(squares[k]);
        EXPECT_EQ(w.tokens[static_cast<std::size_t>(k)]->left(), p.left);
        EXPECT_EQ(w.tokens[static_cast<std::size_t>(k)]->top(), p.top);
        EXPECT_FALSE(w.tokens[static_cast<std::size_t>(k)]->visible());
    }
}

}  // namespace
}  // namespace snakes
