#include <gtest/gtest.h>

#include "scene/pictures.h"
#include "sim_fixture.h"

namespace snakes {
namespace {

TEST(Portraits, FourPlayersShowTheirRank) {
    struct Case {
        std::array<std::int16_t, 4> squares;
        std::array<int, 4> pictures;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, {0, 0, 0, 0}},
        {{50, 50, 20, 0}, {0, 0, 1, 2}},
        {{60, 40, 20, 10}, {0, 1, 2, 3}},
        {{10, 20, 40, 60}, {3, 2, 1, 0}},
        {{100, 100, 3, 3}, {0, 0, 1, 1}},
        {{100, 99, 100, 5}, {0, 1, 0, 2}},
    };
    for (const auto& c : cases) {
        auto sim = testing::makeSim();
        sim->load();
        App& app = sim->app();
        app.state().playerSquare = c.squares;
        app.game().picchange();
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(app.window().portraits[static_cast<std::size_t>(k)][4]->picture(),
                      pictures::portrait(k, c.pictures[static_cast<std::size_t>(k)]));
        }
    }
}

TEST(Portraits, TomarikAloneShowsHowFarHeHasCome) {
    const std::pair<int, int> cases[] = {{0, 3},  {25, 3}, {26, 2}, {49, 2}, {50, 1},
                                         {74, 1}, {75, 0}, {100, 0}};
    auto sim = testing::makeSim({{"Creator", "Tomarik"}});
    sim->load();
    App& app = sim->app();
    GameWindow& w = app.window();
    EXPECT_EQ(w.portraits[0][4]->picture(), pictures::portrait(0, 3));
    for (auto [square, picture] : cases) {
        app.state().playerSquare[0] = static_cast<std::int16_t>(square);
        app.game().picchange();
        EXPECT_EQ(w.portraits[0][4]->picture(), pictures::portrait(0, picture)) << square;
    }
    EXPECT_TRUE(w.portraits[0][4]->visible());
    EXPECT_TRUE(w.portraitFrames[0]->visible());
    for (std::size_t k = 1; k < 4; ++k) {
        EXPECT_FALSE(w.portraits[k][4]->visible());
        EXPECT_FALSE(w.portraitFrames[k]->visible());
    }
}

}  // namespace
}  // namespace snakes
