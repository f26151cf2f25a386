#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board.h"
#include "sound/wave.h"
#include "sim_fixture.h"

namespace snakes {
namespace {

// A loaded four-player game on the given board type, every token on the
// board, sound off.
std::unique_ptr<sim::Simulation> boardOfType(int gameType) {
    auto sim = testing::makeSim({{"Game_Type", std::to_string(gameType)}, {"ONE", "0"}});
    sim->load();
    return sim;
}

struct MoveCase {
    const char* what;
    int gameType;
    int from;
    int dice;
    int to;
    bool bonus;
    bool refused;
};

TEST(Move, LandingSquaresOnEachBoardType) {
    const MoveCase cases[] = {
        {"normal: landing on a ladder foot climbs, with a bonus", 0, 0, 2, 38, true, false},
        {"normal: passing over a ladder foot does nothing", 0, 1, 2, 3, false, false},
        {"normal: landing on a snake head drops, no bonus", 0, 93, 6, 39, false, false},
        {"normal: the last ladder", 0, 72, 6, 97, true, false},
        {"normal: exact roll home", 0, 94, 6, 100, false, false},
        {"normal: a roll past home is refused", 0, 95, 6, 95, false, true},
        {"no snakes: 99 stays", 1, 93, 6, 99, false, false},
        {"no snakes: ladders still climb", 1, 0, 2, 38, true, false},
        {"no ladders: 78 stays", 2, 72, 6, 78, false, false},
        {"no ladders: snakes still bite", 2, 93, 6, 39, false, false},
        {"neither: the foot of a ladder", 3, 0, 2, 2, false, false},
        {"neither: a snake head", 3, 93, 6, 99, false, false},
        {"reversed: a snake tail lifts, with a bonus", 4, 0, 1, 22, true, false},
        {"reversed: 39 lifts to 99", 4, 33, 6, 99, true, false},
        {"reversed: a ladder top drops, no bonus", 4, 91, 6, 78, false, false},
        {"reversed: a ladder foot does nothing", 4, 0, 2, 2, false, false},
        {"reversed: a snake head does nothing", 4, 16, 6, 22, false, false},
        // The first game's rules start all off; an unknown type keeps them so.
        {"unknown type at the first game", 9, 93, 6, 99, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto sim = boardOfType(c.gameType);
        MatchState& s = sim->app().state();
        s.playerSquare[1] = static_cast<std::int16_t>(c.from);
        s.diceValue = static_cast<std::int16_t>(c.dice);
        sim->app().game().move(1);
        EXPECT_EQ(s.playerSquare[1], c.to);
        EXPECT_EQ(s.bonusTurn, c.bonus);
        EXPECT_EQ(s.moveRefused, c.refused);
        if (!c.refused) {
            auto p = board::tokenPlace(c.to);
            EXPECT_EQ(sim->app().window().tokens[1]->left(), p.left);
            EXPECT_EQ(sim->app().window().tokens[1]->top(), p.top);
        }
    }
}

TEST(Move, ATokenNotOnTheBoardDoesNotMove) {
    auto sim = testing::makeSim({{"ONE", "1"}});
    sim->load();
    MatchState& s = sim->app().state();
    s.diceValue = 6;
    const auto before = sim->clock().nowMs();
    sim->app().game().move(0);
    EXPECT_EQ(s.playerSquare[0], 0);
    EXPECT_FALSE(s.moveRefused);
    EXPECT_EQ(sim->clock().nowMs(), before);
}

TEST(Move, ArrivalsTakePlacesInOrderAndTheLastEndsTheGame) {
    auto sim = boardOfType(0);
    App& app = sim->app();
    MatchState& s = app.state();
    s.playerSquare = {99, 98, 97, 96};
    const int order[] = {2, 0, 3, 1};
    const int dice[] = {1, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        s.diceValue = static_cast<std::int16_t>(dice[order[i]]);
        app.game().move(order[i]);
        EXPECT_EQ(s.finishPlace[static_cast<std::size_t>(order[i])], i + 1);
        EXPECT_EQ(s.matchOver, i == 3);
    }
    EXPECT_EQ(s.nextPlace, 5);
    EXPECT_TRUE(testing::enabledRollLabels(app.window()).empty());
    for (auto* m : app.window().turnMarkers) EXPECT_FALSE(m->visible());
    EXPECT_EQ(app.window().diceBox->fillColour(), forms::kBlack);
    EXPECT_TRUE(app.window().frame1->visible());
    EXPECT_FALSE(app.window().timer3->enabled());
}

TEST(Move, OnePlayerGameEndsWhenTomarikIsHome) {
    auto sim = testing::makeSim({{"Creator", "Tomarik"}, {"ONE", "0"}});
    sim->load();
    MatchState& s = sim->app().state();
    s.playerSquare[0] = 97;
    s.diceValue = 3;
    sim->app().game().move(0);
    EXPECT_TRUE(s.matchOver);
    EXPECT_EQ(s.finishPlace, (std::array<std::int16_t, 4>{1, 0, 0, 0}));
}

// Pauses with sound off: each step 150 ms, then the walk cue's stand-in;
// ladders and snakes 350 ms, Bexlan's ladder from 15 only 150 ms; home none.
TEST(Move, SilentPausesSetThePace) {
    struct Case {
        const char* what;
        int walk, k, from, dice;
        std::int64_t expectedMs;
    };
    const Case cases[] = {
        {"plain walk", 0, 0, 40, 3, 3 * 150},
        {"walk with a walking sound", 2, 0, 40, 3, 3 * 300},
        {"walking sound 1", 1, 0, 40, 2, 2 * 300},
        {"an unknown walking sound is none", 7, 0, 40, 2, 2 * 150},
        {"ladder", 0, 0, 0, 2, 2 * 150 + 350},
        {"snake", 0, 3, 40, 5, 5 * 150 + 350},
        {"Bexlan's quick ladder", 0, 2, 12, 3, 3 * 150 + 150},
        {"anyone else's ladder from 15", 0, 1, 12, 3, 3 * 150 + 350},
        {"Bexlan's other ladders", 0, 2, 0, 2, 2 * 150 + 350},
        {"home adds nothing", 0, 0, 97, 3, 3 * 150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto sim = boardOfType(0);
        App& app = sim->app();
        app.settings().walk = static_cast<std::int16_t>(c.walk);
        app.state().playerSquare[static_cast<std::size_t>(c.k)] = static_cast<std::int16_t>(c.from);
        app.state().diceValue = static_cast<std::int16_t>(c.dice);
        const auto before = sim->clock().nowMs();
        app.game().move(c.k);
        EXPECT_EQ(sim->clock().nowMs() - before, c.expectedMs);
    }
}

TEST(Move, SoundOnPlaysEachCueFileToItsEnd) {
    const std::filesystem::path folder = std::filesystem::path(SNAKES_SOURCE_DIR) / "resources/sound";
    auto sim = testing::makeSim({{"Music", "1"}, {"Walk", "1"}, {"ONE", "0"}}, 1, false, folder);
    sim->load();
    sim->sound().record = true;
    App& app = sim->app();
    app.settings().walk = 1;  // the hidden dialog's load keeps it only when sound is on
    app.state().playerSquare[0] = 95;
    app.state().diceValue = 4;  // 96, 97, 98, 99: the snake to 39
    const auto before = sim->clock().nowMs();
    app.game().move(0);
    std::vector<std::string> names;
    for (const auto& p : sim->sound().played) names.push_back(p.filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"mu.wav", "mu.wav", "mu.wav", "mu.wav", "snake3.wav"}));
    const int mu = readWaveInfo(folder / "mu.wav")->durationMs();
    const int snake3 = readWaveInfo(folder / "snake3.wav")->durationMs();
    EXPECT_EQ(sim->clock().nowMs() - before, 4 * (150 + mu) + snake3);
}

TEST(Move, AMissingSoundFolderPlaysTheDefaultCue) {
    auto sim = testing::makeSim({{"Music", "1"}, {"ONE", "0"}});
    sim->load();
    App& app = sim->app();
    app.state().playerSquare[0] = 0;
    app.state().diceValue = 2;
    const auto before = sim->clock().nowMs();
    app.game().move(0);
    EXPECT_EQ(sim->clock().nowMs() - before, 2 * 150 + sim::kDefaultCueMs);
    // The headless default cue lasts as long as the chime the saver plays.
    auto chime = readWaveInfo(std::filesystem::path(SNAKES_SOURCE_DIR) / "resources/default_cue.wav");
    ASSERT_TRUE(chime);
    EXPECT_EQ(chime->durationMs(), sim::kDefaultCueMs);
}

}  // namespace
}  // namespace snakes
