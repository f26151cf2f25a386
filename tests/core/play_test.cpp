// Whole runs in virtual time, checked against properties that must hold in
// every game.
#include <gtest/gtest.h>

#include <cmath>

#include "game/rules.h"
#include "sim_fixture.h"

namespace snakes {
namespace {

// Checks every roll as it happens.
struct Invariants : GameObserver {
    explicit Invariants(sim::Simulation& s) : sim(s) {}
    void gameStarted(const MatchState& s) override {
        lastStartMs = sim.clock().nowMs();
        if (lastEndMs >= 0) startDelays.push_back(lastStartMs - lastEndMs);
        players = s.playerCount;
        favourite = s.favourite;
        previous.reset();
    }
    void rolled(const RollRecord& r) override {
        const MatchState& s = sim.app().state();
        const auto enabled = testing::enabledRollLabels(sim.app().window());
        if (s.matchOver) {
            EXPECT_TRUE(enabled.empty());
        } else {
            ASSERT_EQ(enabled.size(), 1u) << "exactly one roll label between rolls";
            EXPECT_EQ(enabled[0], r.next);
            EXPECT_EQ(s.turn, r.next + 1);
            EXPECT_LT(r.next, players);
        }
        // Rolls come a second apart, or at once after a longer roll.
        const std::int64_t expectedStart =
            previous ? std::max(previous->startMs + 1000, previous->doneMs) : lastStartMs + 1000;
        EXPECT_EQ(r.startMs, expectedStart);
        EXPECT_LT(r.who, players);
        EXPECT_GE(r.value, 1);
        EXPECT_LE(r.value, 6);
        if (r.to != r.from && !r.entered) {
            // Where a walk ends, only a ladder or snake may move the token on.
            const int walked = r.from + r.value;
            if (walked != r.to) {
                auto j = s.reversedBoard ? rules::reversedFrom(walked)
                                         : (s.laddersOn && rules::ladderFrom(walked))
                                               ? rules::ladderFrom(walked)
                                               : rules::snakeFrom(walked);
                ASSERT_TRUE(j.has_value()) << walked;
                EXPECT_EQ(j->to, r.to);
            }
        }
        if (r.biased) {
            EXPECT_NE(r.from + r.value, 100);
        }
        previous = r;
        ++rolls;
    }
    void gameEnded(const MatchState& s) override {
        lastEndMs = sim.clock().nowMs();
        ++games;
        if (favourite >= 0 && favourite < 4 && players == 4) {
            EXPECT_EQ(s.finishPlace[static_cast<std::size_t>(favourite)], 1);
        }
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(s.finishPlace[static_cast<std::size_t>(k)] != 0, k < players);
        }
    }

    sim::Simulation& sim;
    std::optional<RollRecord> previous;
    std::int64_t lastStartMs = 0;
    std::int64_t lastEndMs = -1;
    std::vector<std::int64_t> startDelays;
    int players = 0;
    int favourite = 4;
    int games = 0;
    int rolls = 0;
};

TEST(Play, EveryGameEndsAndKeepsItsRules) {
    struct Case {
        std::initializer_list<std::pair<std::string, std::string>> stored;
        std::int64_t delayMs;
    };
    const Case cases[] = {
        {{}, 44000},
        {{{"Result Time", "1"}, {"Winner", "0"}, {"ONE", "1"}}, 24000},
        {{{"Result Time", "2"}, {"Winner", "3"}, {"Game_Type", "4"}}, 4000},
        {{{"Result Time", "2"}, {"Winner", "1"}, {"Game_Type", "2"}, {"ONE", "1"}}, 4000},
        {{{"Result Time", "2"}, {"Game_Type", "1"}, {"Walk", "2"}}, 4000},
        {{{"Result Time", "2"}, {"Game_Type", "3"}, {"Creator", "Vey"}}, 4000},
        {{{"Result Time", "0"}, {"Creator", "Tomarik"}, {"Winner", "2"}, {"ONE", "1"}}, 44000},
    };
    int caseNo = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(caseNo++);
        for (std::uint64_t seed : {1u, 2u, 3u}) {
            auto sim = testing::makeSim(c.stored, seed);
            Invariants check(*sim);
            sim->addObserver(&check);
            sim->load();
            sim->run(5, 5LL * 24 * 3600 * 1000);
            EXPECT_EQ(check.games, 5) << "seed " << seed;
            for (std::int64_t d : check.startDelays) EXPECT_EQ(d, c.delayMs);
        }
    }
}

TEST(Play, FavouriteAlwaysWinsAndOthersAreNeverBiasedAfterward) {
    for (int favourite = 0; favourite < 4; ++favourite) {
        auto sim = testing::makeSim({{"Winner", std::to_string(favourite)}, {"Result Time", "2"}});
        Invariants check(*sim);
        sim->addObserver(&check);
        sim->load();
        sim->run(40, 40LL * 24 * 3600 * 1000);
        EXPECT_EQ(check.games, 40);
        EXPECT_EQ(sim->counts().wins[static_cast<std::size_t>(favourite)], 40);
    }
}

TEST(Play, ClockReseededThrowsAreUniform) {
    auto sim = testing::makeSim({{"Result Time", "2"}, {"Game_Type", "3"}});
    struct Faces : GameObserver {
        void rolled(const RollRecord& r) override {
            if (!r.biased) ++count[static_cast<std::size_t>(r.value - 1)];
        }
        std::array<double, 6> count{};
    } faces;
    sim->addObserver(&faces);
    sim->load();
    sim->run(400, 400LL * 24 * 3600 * 1000);
    double total = 0;
    for (double c : faces.count) total += c;
    ASSERT_GT(total, 20000);
    double chi2 = 0;
    for (double c : faces.count) chi2 += (c - total / 6) * (c - total / 6) / (total / 6);
    EXPECT_LT(chi2, 20.5) << "chi-square with 5 degrees of freedom, p < 0.001";
}

TEST(Play, FullScreenLoadOrderAndFirstRoll) {
    auto sim = testing::makeSim();
    testing::Recorder rec(sim->clock());
    sim->addObserver(&rec);
    sim->load();
    EXPECT_FALSE(sim->desktop().cursorShown);
    EXPECT_TRUE(sim->desktop().saverRunning);
    EXPECT_TRUE(sim->app().options().loaded());
    EXPECT_FALSE(sim->app().options().form().visible());
    ASSERT_EQ(rec.starts.size(), 1u);
    EXPECT_EQ(rec.starts[0].t, 0);
    sim->run(std::nullopt, 1000);
    ASSERT_EQ(rec.rolls.size(), 1u);
    EXPECT_EQ(rec.rolls[0].who, 0);
    EXPECT_EQ(rec.rolls[0].startMs, 1000);
}

// The preview sets up no game: Tomarik's first roll decides whether it goes
// still or plays whole games.
TEST(Play, PreviewOnTheEmptyState) {
    int still = 0, playing = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        auto sim = testing::makeSim({{"Result Time", "2"}}, seed, true);
        testing::Recorder rec(sim->clock());
        sim->addObserver(&rec);
        sim->load();
        EXPECT_TRUE(sim->desktop().cursorShown);
        EXPECT_FALSE(sim->desktop().saverRunning);
        EXPECT_FALSE(sim->app().options().loaded());
        EXPECT_TRUE(rec.starts.empty());
        sim->run(std::nullopt, 600000);
        ASSERT_FALSE(rec.rolls.empty());
        const RollRecord& first = rec.rolls[0];
        EXPECT_EQ(first.who, 0);
        EXPECT_EQ(first.startMs, 1000);
        EXPECT_FALSE(first.biased);
        if (first.value != 1) {
            ++still;
            EXPECT_EQ(rec.rolls.size(), 1u);
            EXPECT_EQ(first.next, -1);
            for (auto* m : sim->app().window().turnMarkers) EXPECT_FALSE(m->visible());
        } else {
            ++playing;
            EXPECT_TRUE(first.entered);
            EXPECT_TRUE(sim->app().window().tokens[0]->visible());
            ASSERT_GE(rec.rolls.size(), 2u);
            // The second roll walks and ends the empty game at once.
            ASSERT_FALSE(rec.ends.empty());
            EXPECT_EQ(rec.ends[0].t, rec.rolls[1].doneMs);
            ASSERT_FALSE(rec.starts.empty());
            EXPECT_EQ(rec.starts[0].t - rec.ends[0].t, 4000);
            EXPECT_EQ(rec.starts[0].state.playerCount, 4);
            EXPECT_GT(rec.ends.size(), 1u) << "complete games follow";
        }
    }
    EXPECT_GT(still, 0);
    EXPECT_GT(playing, 0);
}

}  // namespace
}  // namespace snakes
