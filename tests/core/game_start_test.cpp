#include <gtest/gtest.h>

#include "game/board.h"
#include "sim_fixture.h"

namespace snakes {
namespace {

TEST(GameStart, SetsUpTheStateAndThePanels) {
    auto sim = testing::makeSim({{"Winner", "2"}, {"Game_Type", "2"}, {"ONE", "1"}});
    sim->load();
    App& app = sim->app();
    const MatchState& s = app.state();
    GameWindow& w = app.window();
    EXPECT_EQ(s.playerCount, 4);
    EXPECT_EQ(s.turn, 1);
    EXPECT_EQ(s.favourite, 2);
    EXPECT_TRUE(s.snakesOn);
    EXPECT_FALSE(s.laddersOn);
    EXPECT_FALSE(s.everyoneStarts);
    EXPECT_EQ(s.nextPlace, 1);
    EXPECT_EQ(testing::enabledRollLabels(w), std::vector<int>{0});
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(w.rollLabels[static_cast<std::size_t>(k)]->visible());
        EXPECT_EQ(w.turnMarkers[static_cast<std::size_t>(k)]->visible(), k == 0);
        EXPECT_FALSE(w.tokens[static_cast<std::size_t>(k)]->visible());
        EXPECT_EQ(w.tokens[static_cast<std::size_t>(k)]->left(), board::kParkingPlace.left);
        EXPECT_EQ(w.tokens[static_cast<std::size_t>(k)]->top(), board::kParkingPlace.top);
    }
    EXPECT_FALSE(w.frmMain->visible());
    EXPECT_FALSE(w.frmNewGame->visible());
    EXPECT_TRUE(w.start->visible());
    EXPECT_FALSE(w.timer1->enabled());
    EXPECT_EQ(w.creatorLabel->caption(), "Created By Korin Vey");
    EXPECT_EQ(w.creatorShadow->caption(), "Created By Korin Vey");
    // Centred on a 1024 x 768 screen.
    EXPECT_EQ(w.fr1->left(), 1680);
    EXPECT_EQ(w.fr1->top(), 1260);
}

TEST(GameStart, CreatorDecidesPlayersAndCycling) {
    struct Case {
        const char* creator;
        int players;
        bool cycling;
    };
    const Case cases[] = {
        {"Tomarik", 1, false},   {"tomarik", 4, false}, {"Tomarik ", 4, false},
        {"Korin Vey", 4, false}, {"Vey", 4, true},      {"Bexlan", 4, true},
        {"", 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.creator);
        auto sim = testing::makeSim({{"Creator", c.creator}, {"ONE", "0"}});
        sim->load();
        App& app = sim->app();
        EXPECT_EQ(app.state().playerCount, c.players);
        EXPECT_EQ(app.window().timer1->enabled(), c.cycling);
        EXPECT_EQ(app.window().creatorLabel->caption(), std::string("Created By ") + c.creator);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(app.window().tokens[static_cast<std::size_t>(k)]->visible(), k < c.players);
    }
}

TEST(GameStart, OneAndWinnerSettings) {
    struct Case {
        const char* one;
        bool everyoneStarts;
    };
    for (const Case& c : {Case{"0", true}, Case{"1", false}, Case{"2", false}, Case{"x", true}}) {
        auto sim = testing::makeSim({{"ONE", c.one}});
        sim->load();
        EXPECT_EQ(sim->app().state().everyoneStarts, c.everyoneStarts) << c.one;
        EXPECT_EQ(sim->app().state().entered[3], c.everyoneStarts) << c.one;
    }
    // A favourite outside the list never reaches the roll: nobody is favoured.
    for (const char* winner : {"5", "-1", "300", "Bexlan"}) {
        auto sim = testing::makeSim({{"Winner", winner}});
        sim->load();
        EXPECT_EQ(sim->app().state().favourite, kAnybody) << winner;
    }
}

TEST(GameStart, SmallScreenPutsTheBoardAtNegativePlaces) {
    sim::SimOptions o;
    o.screen.primaryWidth = 640 * 15;
    o.screen.primaryHeight = 480 * 15;
    sim::Simulation sim(o);
    sim.load();
    EXPECT_EQ(sim.app().window().fr1->left(), (9600 - 12000) / 2);
    EXPECT_EQ(sim.app().window().fr1->top(), (7200 - 9000) / 2);
}

TEST(GameStart, HiddenDialogLoadSilencesTheFirstGamesWalk) {
    const std::filesystem::path sound = std::filesystem::path(SNAKES_SOURCE_DIR) / "resources/sound";
    struct Case {
        const char* what;
        const char* music;
        std::filesystem::path folder;
        int firstGameWalk;
    };
    const Case cases[] = {
        {"sound on, folder present", "1", sound, 2},
        {"sound off", "0", sound, 0},
        {"sound on, folder missing", "1", "/nonexistent/sound", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto sim = testing::makeSim({{"Music", c.music}, {"Walk", "2"}, {"Result Time", "2"}}, 1,
                                    false, c.folder);
        sim->load();
        EXPECT_EQ(sim->app().settings().walk, c.firstGameWalk);
        sim->app().game().startGame();
        EXPECT_EQ(sim->app().settings().walk, 2);  // the stored value from the second game on
    }
}

}  // namespace
}  // namespace snakes
