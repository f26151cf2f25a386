#include <gtest/gtest.h>

#include <map>

#include "game/board.h"
#include "sim_fixture.h"

namespace snakes {
namespace {

// A loaded four-player game; ONE decides whether the tokens start entered.
std::unique_ptr<sim::Simulation> loaded(std::initializer_list<std::pair<std::string, std::string>> stored) {
    auto sim = testing::makeSim(stored);
    sim->load();
    return sim;
}

struct Roll {
    RollRecord record;
    std::vector<int> enabled;
};

Roll rollFor(sim::Simulation& sim, int k) {
    testing::Recorder rec(sim.clock());
    sim.app().game().setObserver(&rec);
    sim.app().game().roll(k);
    sim.app().game().setObserver(nullptr);
    return {rec.rolls.at(0), testing::enabledRollLabels(sim.app().window())};
}

TEST(Roll, BiasAppliesOnlyToOthersNearHomeWhileTheFavouritePlays) {
    struct Case {
        const char* what;
        int favourite, k;
        std::array<std::int16_t, 4> squares;
        bool biased;
    };
    const Case cases[] = {
        {"another near home", 0, 1, {50, 94, 0, 0}, true},
        {"another on 99", 3, 2, {0, 0, 99, 60}, true},
        {"another on 93", 0, 1, {50, 93, 0, 0}, false},
        {"the favourite itself", 1, 1, {0, 96, 0, 0}, false},
        {"anybody", 4, 1, {0, 96, 0, 0}, false},
        {"favourite already home", 0, 1, {100, 96, 0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto sim = loaded({{"Winner", std::to_string(c.favourite)}});
        sim->app().state().playerSquare = c.squares;
        EXPECT_EQ(rollFor(*sim, c.k).record.biased, c.biased);
    }
}

TEST(Roll, ABiasedRollNeverLandsExactlyHome) {
    std::map<int, int> seen;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        auto sim = testing::makeSim({{"Winner", "0"}}, seed);
        sim->load();
        sim->app().state().playerSquare = {10, 96, 0, 0};
        ++seen[rollFor(*sim, 1).record.value];
    }
    EXPECT_EQ(seen.count(4), 0u);
    for (int v : {1, 2, 3, 5, 6}) EXPECT_GT(seen[v], 20) << v;
}

struct RuleCase {
    const char* what;
    bool entered;
    int square;
    int value;
    bool enters;
    bool keepsTurn;
    std::int64_t silentMs;  // what the roll waits with sound off
};

TEST(Roll, EnteringAndSixRules) {
    const RuleCase cases[] = {
        {"not entered, one: enters with the start cue and rolls again", false, 0, 1, true, true, 150},
        {"not entered, six: nothing, the turn passes", false, 0, 6, false, false, 0},
        {"not entered, three: nothing", false, 0, 3, false, false, 0},
        {"entered, six: moves and rolls again", true, 20, 6, false, true, 6 * 150},
        {"entered, six past home: refused, the turn passes", true, 97, 6, false, false, 0},
        {"entered, one: just moves", true, 20, 1, false, false, 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto sim = loaded({{"ONE", c.entered ? "0" : "1"}});
        App& app = sim->app();
        app.state().playerSquare[0] = static_cast<std::int16_t>(c.square);
        testing::forceNormalThrow(app, sim->clock(), c.value);
        const auto before = sim->clock().nowMs();
        Roll r = rollFor(*sim, 0);
        ASSERT_EQ(r.record.value, c.value);
        EXPECT_EQ(r.record.entered, c.enters);
        EXPECT_EQ(app.window().tokens[0]->visible(), c.entered || c.enters);
        EXPECT_EQ(r.enabled, std::vector<int>{c.keepsTurn ? 0 : 1});
        EXPECT_EQ(app.window().turnMarkers[0]->visible(), c.keepsTurn);
        EXPECT_EQ(sim->clock().nowMs() - before, c.silentMs);
        EXPECT_EQ(app.window().diceLabel->caption(), std::to_string(c.value));
        EXPECT_EQ(app.window().diceBox->fillColour(), forms::rgb(255, 0, 0));
    }
}

TEST(Roll, ASixThatEndsTheGameLeavesNoLabelEnabled) {
    auto sim = loaded({{"ONE", "0"}});
    App& app = sim->app();
    app.state().playerSquare = {94, 100, 100, 100};
    testing::forceNormalThrow(app, sim->clock(), 6);
    Roll r = rollFor(*sim, 0);
    EXPECT_TRUE(app.state().matchOver);
    EXPECT_TRUE(r.enabled.empty());
    EXPECT_EQ(r.record.next, -1);
    for (auto* m : app.window().turnMarkers) EXPECT_FALSE(m->visible());
    EXPECT_EQ(app.window().diceBox->fillColour(), forms::kBlack);
}

TEST(Roll, TurnOrderSkipsCharactersAtHome) {
    struct Case {
        const char* what;
        int k;
        std::array<std::int16_t, 4> squares;
        int next;
    };
    const Case cases[] = {
        {"Tomarik to Quenora", 0, {10, 10, 10, 10}, 1},
        {"Orvina back to Tomarik", 3, {10, 10, 10, 10}, 0},
        {"Quenora home: Tomarik to Bexlan", 0, {10, 100, 10, 10}, 2},
        {"only Bexlan left", 2, {100, 100, 10, 100}, 2},
        {"Tomarik home: Orvina to Quenora", 3, {100, 10, 10, 10}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto sim = loaded({{"ONE", "0"}, {"Game_Type", "3"}});
        App& app = sim->app();
        app.state().playerSquare = c.squares;
        app.state().turn = c.k + 1;
        testing::forceNormalThrow(app, sim->clock(), 2);
        EXPECT_EQ(rollFor(*sim, c.k).enabled, std::vector<int>{c.next});
        for (int m = 0; m < 4; ++m)
            EXPECT_EQ(app.window().turnMarkers[static_cast<std::size_t>(m)]->visible(), m == c.next);
    }
}

TEST(Roll, ALadderKeepsTheTurnWithoutSkipping) {
    auto sim = loaded({{"ONE", "0"}});
    App& app = sim->app();
    app.state().playerSquare = {0, 100, 10, 10};
    testing::forceNormalThrow(app, sim->clock(), 2);
    Roll r = rollFor(*sim, 0);
    EXPECT_TRUE(r.record.bonus);
    EXPECT_EQ(r.enabled, std::vector<int>{0});
}

TEST(Roll, OnePlayerGameKeepsTomarikRolling) {
    auto sim = loaded({{"Creator", "Tomarik"}, {"ONE", "0"}, {"Winner", "2"}});
    App& app = sim->app();
    EXPECT_EQ(app.state().favourite, kAnybody);
    for (int i = 0; i < 5; ++i) {
        testing::forceNormalThrow(app, sim->clock(), 3);
        EXPECT_EQ(rollFor(*sim, 0).enabled, std::vector<int>{0});
        EXPECT_EQ(app.state().turn, 1);
    }
    for (int k = 1; k < 4; ++k) EXPECT_TRUE(app.window().rollLabels[static_cast<std::size_t>(k)]->visible());
}

TEST(Roll, ClickOnADisabledLabelDoesNothing) {
    auto sim = loaded({});
    App& app = sim->app();
    app.window().rollLabels[1]->click();
    EXPECT_EQ(app.window().diceLabel->caption(), "");
    app.window().rollLabels[0]->click();
    EXPECT_NE(app.window().diceLabel->caption(), "");
}

}  // namespace
}  // namespace snakes
