// The hidden options dialog's 50 ms ticks, delivered in a batch when
// something next runs, against the same ticks each on a wake-up of its own:
// whole runs must not tell them apart.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "host/trace.h"
#include "sim_fixture.h"

namespace snakes {
namespace {

// Every colour of the game window and the generator's state, as each game
// starts and after each roll.
class ColourTrace final : public GameObserver {
public:
    ColourTrace(std::ostream& out, App& app) : out_(out), app_(app) {}
    void gameStarted(const MatchState&) override { line('s'); }
    void rolled(const RollRecord&) override { line('r'); }
    void gameEnded(const MatchState&) override { line('e'); }

private:
    void line(char what) {
        std::uint64_t h = 1469598103934665603ull;  // FNV-1a over the colours
        auto mix = [&h](std::uint64_t v) {
            for (int i = 0; i < 8; ++i, v >>= 8) h = (h ^ (v & 0xff)) * 1099511628211ull;
        };
        for (const auto& c : app_.window().form.controls()) {
            mix(c->fillColour());
            mix(c->foreColour());
            mix(c->backColour());
            mix(c->borderColour());
            mix(c->visible());
        }
        out_ << what << ' ' << std::hex << h << ' ' << app_.random().state() << std::dec << '\n';
    }
    std::ostream& out_;
    App& app_;
};

struct Outcome {
    std::string trace;    // the simulator's JSON trace
    std::string colours;  // ColourTrace
    std::string end;      // the clock, the generator and the dialog's list colours
    std::int64_t wakeUps = 0;
};

Outcome play(const std::vector<std::pair<std::string, std::string>>& stored, bool batched,
             std::int64_t games, std::int64_t limitMs, const std::filesystem::path& sound) {
    sim::SimOptions o;
    o.seed = 20261213;
    o.stored = stored;
    o.soundFolder = sound;
    o.batchHiddenTicks = batched;
    sim::Simulation s(o);
    std::ostringstream trace, colours;
    JsonTrace json(trace, s.clock());
    ColourTrace paint(colours, s.app());
    s.addObserver(&json);
    s.addObserver(&paint);
    s.load();
    s.run(games, limitMs);
    OptionsDialog& d = s.app().options();
    std::ostringstream end;
    end << s.clock().nowMs() << ' ' << s.app().random().state() << ' '
        << d.winnerList().foreColour() << ' ' << d.creatorList().foreColour();
    return {trace.str(), colours.str(), end.str(), s.ticks()};
}

// Long seeded runs over the settings that change what runs between ticks:
// walk cues and pauses, the cheat lists flickering (three or six draws a
// tick), a start cue, Tomarik alone, the creator's colour cycling with
// results that never close, and a run cut by time.
TEST(HiddenDialogTicks, BatchedTicksPlayExactlyAsTicksOneByOne) {
    const std::filesystem::path sound = std::filesystem::path(SNAKES_SOURCE_DIR) / "resources/sound";
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> stored;
        std::int64_t games;
        std::int64_t limitMs;
    };
    const std::int64_t day = 24LL * 3600 * 1000;
    const std::vector<Case> cases{
        {"defaults", {}, 40, day},
        {"walk cues, a one to enter, a favourite",
         {{"Music", "1"}, {"Walk", "2"}, {"ONE", "1"}, {"Winner", "1"}, {"Result Time", "1"}},
         15, day},
        {"both cheat lists flicker, reversed board",
         {{"Winner", "3"}, {"Creator", "Zed"}, {"Game_Type", "4"}, {"Result Time", "2"}}, 25, day},
        {"Tomarik alone, start cue", {{"Creator", "Tomarik"}, {"Music", "1"}, {"Result Time", "2"}},
         25, day},
        {"colour cycling, results that stay", {{"Creator", "Vey"}, {"Result Time", "3"}}, 2,
         40LL * 60 * 1000},
        {"cut by time in a walk", {{"Music", "1"}, {"Walk", "1"}}, 1000, 123457},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome each = play(c.stored, false, c.games, c.limitMs, sound);
        const Outcome batched = play(c.stored, true, c.games, c.limitMs, sound);
        ASSERT_FALSE(each.trace.empty());
        EXPECT_TRUE(each.trace == batched.trace) << "the JSON traces differ";
        EXPECT_TRUE(each.colours == batched.colours) << "the colours or the generator differ";
        EXPECT_EQ(each.end, batched.end);
        // The dialog's ticks were most of the wake-ups; batched, none of them.
        EXPECT_LT(batched.wakeUps * 5, each.wakeUps);
    }
}

// Shown while the loop idles between two of the game's ticks, the dialog
// first catches up on the ticks it slept through, at their own times; from
// then on its timer needs the loop, and the lists flicker on the same
// colours either way.
TEST(HiddenDialogTicks, ShowingTheDialogCatchesUpFirst) {
    auto run = [](bool batched) {
        sim::SimOptions o;
        o.seed = 5;
        o.stored = {{"Winner", "0"}, {"Creator", "Ann"}, {"Result Time", "2"}};
        o.soundFolder = "/nonexistent/sound";
        o.batchHiddenTicks = batched;
        sim::Simulation s(o);
        s.load();
        s.run(std::nullopt, 60000);
        App& app = s.app();
        // Idle until just before the game's next tick: batched, nothing runs
        // meanwhile; one by one, the dialog's ticks do.
        const std::int64_t idleUntil = std::min<std::int64_t>(60400, app.window().timer3->dueMs() - 1);
        EXPECT_GE(idleUntil, 60200);
        if (batched)
            s.clock().advanceTo(idleUntil);
        else
            s.run(std::nullopt, idleUntil);
        app.options().form().setVisible(true);
        const bool wakesForIt = app.nextDueMs() && *app.nextDueMs() <= idleUntil + 50;
        s.run(std::nullopt, 62000);
        std::ostringstream out;
        out << app.random().state() << ' ' << app.options().winnerList().foreColour() << ' '
            << app.options().creatorList().foreColour() << ' ' << wakesForIt;
        return out.str();
    };
    const std::string each = run(false);
    EXPECT_EQ(run(true), each);
    EXPECT_EQ(each.back(), '1');
}

}  // namespace
}  // namespace snakes
