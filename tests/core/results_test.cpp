#include <gtest/gtest.h>

#include "game/speech.h"
#include "scene/pictures.h"
#include "sim_fixture.h"

namespace snakes {
namespace {

// Ends a four-player game by hand with the given finishing places, and
// returns the time it ended.
std::int64_t endGame(sim::Simulation& sim, std::array<std::int16_t, 4> places) {
    MatchState& s = sim.app().state();
    s.finishPlace = places;
    s.playerSquare = {100, 100, 100, 100};
    s.matchOver = true;
    sim.app().game().showResults();
    return sim.clock().nowMs();
}

struct Snapshot {
    std::int64_t t;
    bool panel;
    bool countdownShown;
    std::string countdown;
    int speechShown;
};

TEST(Results, TimelineForEachResultTime) {
    struct Case {
        int resultTime;
        bool panel;
        std::vector<std::string> captions;  // the number shown at each tick
        std::int64_t newGameMs;
    };
    const Case cases[] = {
        {0, true, {"40", "36", "32", "28", "24", "20", "16", "12", "8", "4", "0"}, 44000},
        {1, true, {"20", "16", "12", "8", "4", "0"}, 24000},
        {2, false, {}, 4000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resultTime);
        auto sim = testing::makeSim({{"Result Time", std::to_string(c.resultTime)}});
        sim->load();
        testing::Recorder rec(sim->clock());
        sim->addObserver(&rec);
        GameWindow& w = sim->app().window();
        const std::int64_t t0 = endGame(*sim, {2, 1, 4, 3});
        EXPECT_EQ(w.frame1->visible(), c.panel);
        EXPECT_FALSE(w.countdown->visible());
        for (auto* say : w.speech) EXPECT_FALSE(say->visible());

        // Watch every result tick.
        std::vector<Snapshot> ticks;
        auto tick = w.timer5->onTimer;
        w.timer5->onTimer = [&] {
            tick();
            int shown = 0;
            for (auto* say : w.speech) shown += say->visible();
            const std::string& cap = w.countdown->caption();
            auto after = cap.find("after ");
            std::string number = cap.substr(after + 6, cap.find(" seconds") - after - 6);
            ticks.push_back({sim->clock().nowMs() - t0, w.frame1->visible(), w.countdown->visible(),
                             number, shown});
        };
        sim->run(std::nullopt, t0 + c.newGameMs + 500);

        ASSERT_EQ(rec.starts.size(), 1u);
        EXPECT_EQ(rec.starts[0].t - t0, c.newGameMs);
        const std::size_t expectedTicks = c.resultTime == 2 ? 1 : c.captions.size();
        ASSERT_EQ(ticks.size(), expectedTicks);
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            EXPECT_EQ(ticks[i].t, 4000 * static_cast<std::int64_t>(i + 1));
            if (c.resultTime == 2) continue;
            EXPECT_EQ(ticks[i].countdown, c.captions[i]);
            const bool last = i + 1 == ticks.size();
            EXPECT_EQ(ticks[i].panel, !last);
            EXPECT_EQ(ticks[i].countdownShown, !last);
            if (!last) {
                EXPECT_EQ(ticks[i].speechShown, std::min<int>(static_cast<int>(i) + 1, 4));
            }
        }
        EXPECT_TRUE(w.timer3->enabled());
        EXPECT_FALSE(w.timer5->enabled());
        EXPECT_FALSE(w.frame1->visible());
    }
}

TEST(Results, RowsFollowFinishingOrder) {
    auto sim = testing::makeSim();
    sim->load();
    endGame(*sim, {3, 1, 4, 2});
    GameWindow& w = sim->app().window();
    const int rowCharacter[] = {1, 3, 0, 2};
    for (int r = 0; r < 4; ++r) {
        const int k = rowCharacter[r];
        EXPECT_EQ(w.resultImages[static_cast<std::size_t>(r)]->picture(), pictures::portrait(k, r));
        EXPECT_EQ(w.speech[static_cast<std::size_t>(r)]->caption(), speech::placeLine(k, r + 1));
        EXPECT_EQ(w.rankLabels[static_cast<std::size_t>(r)]->caption(), std::to_string(r + 1));
    }
    EXPECT_EQ(w.speech[0]->caption(), "If you have goal in your mind, nothing is impossible!");
    EXPECT_EQ(w.speech[3]->caption(), "Dostoan!... Yeh Bandhook bhi asli hai aur goli bhi");
}

TEST(Results, TomarikAloneAndTheOthersHaventPlayed) {
    auto sim = testing::makeSim({{"Creator", "Tomarik"}});
    sim->load();
    endGame(*sim, {1, 0, 0, 0});
    GameWindow& w = sim->app().window();
    EXPECT_EQ(w.resultImages[0]->picture(), pictures::portrait(0, 0));
    EXPECT_EQ(w.speech[0]->caption(), "Heyyyy... I am the best!");
    const char* absent[] = {"Tomarik, aakele aakele khel liya!!", "What!!...Game? koan sa game!!",
                            "Mujhe nahi khilaya"};
    for (int r = 1; r < 4; ++r) {
        EXPECT_EQ(w.resultImages[static_cast<std::size_t>(r)]->picture(), pictures::portrait(r, 2));
        EXPECT_EQ(w.speech[static_cast<std::size_t>(r)]->caption(), absent[r - 1]);
        EXPECT_EQ(w.rankLabels[static_cast<std::size_t>(r)]->caption(), "Hasn't Played");
    }
}

TEST(Results, AnUnknownResultTimeKeepsThePanelUpForGood) {
    for (const char* stored : {"3", "7", "-1", "32767", "-32768"}) {
        SCOPED_TRACE(stored);
        auto sim = testing::makeSim({{"Result Time", stored}});
        sim->load();
        testing::Recorder rec(sim->clock());
        sim->addObserver(&rec);
        GameWindow& w = sim->app().window();
        const std::int64_t t0 = endGame(*sim, {1, 2, 3, 4});
        sim->run(std::nullopt, t0 + 120000);
        EXPECT_TRUE(rec.starts.empty());
        EXPECT_TRUE(w.frame1->visible());
        EXPECT_TRUE(w.countdown->visible());
        EXPECT_EQ(w.countdown->caption(), " The game will start after 40 seconds !!!");
        for (auto* say : w.speech) EXPECT_TRUE(say->visible());

        // Days of ticks later (past where a 16-bit count would wrap twice)
        // nothing has changed.
        for (int tick = 0; tick < 70000; ++tick) w.timer5->onTimer();
        EXPECT_TRUE(rec.starts.empty());
        EXPECT_TRUE(w.frame1->visible());
        EXPECT_TRUE(w.timer5->enabled());
        EXPECT_FALSE(w.timer3->enabled());
        EXPECT_EQ(w.countdown->caption(), " The game will start after 40 seconds !!!");
        for (auto* say : w.speech) EXPECT_TRUE(say->visible());
    }
}

}  // namespace
}  // namespace snakes
