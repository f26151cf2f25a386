#include <gtest/gtest.h>

#include <algorithm>

#include "sim/virtual_loop.h"

namespace snakes {
namespace {

using forms::ControlKind;

TEST(VirtualLoop, ATickDueDuringABlockingHandlerComesOnceRightAfterIt) {
    sim::VirtualClock clock;
    forms::Form form("F", 100, 100);
    form.setTimerClock(&clock);
    forms::Control& slow = form.add(ControlKind::Timer, "Slow");
    forms::Control& fast = form.add(ControlKind::Timer, "Fast");
    slow.setInterval(1000);
    fast.setInterval(50);
    std::vector<std::int64_t> slowTicks, fastTicks;
    int n = 0;
    slow.onTimer = [&] {
        slowTicks.push_back(clock.nowMs());
        if (n++ == 0) clock.pause(2500);  // the first roll blocks for 2.5 s
    };
    fast.onTimer = [&] { fastTicks.push_back(clock.nowMs()); };
    slow.setEnabled(true);
    fast.setEnabled(true);
    forms::TimerQueue queue({&form}, clock);
    sim::VirtualLoop loop(clock, queue);
    loop.run(5000);
    EXPECT_EQ(slowTicks, (std::vector<std::int64_t>{1000, 3500, 4500}));
    // Both fall due at 1000; the earlier-registered one goes first. The fast
    // timer is then held up once and keeps its beat from the late tick.
    ASSERT_GE(fastTicks.size(), 21u);
    EXPECT_EQ(fastTicks[18], 950);
    EXPECT_EQ(fastTicks[19], 3500);
    EXPECT_EQ(fastTicks[20], 3550);
    EXPECT_EQ(clock.nowMs(), 5000);
}

TEST(VirtualLoop, EnablingRestartsATimerFromNowAndStopsWhenNothingRuns) {
    sim::VirtualClock clock;
    forms::Form form("F", 100, 100);
    form.setTimerClock(&clock);
    forms::Control& a = form.add(ControlKind::Timer, "A");
    forms::Control& b = form.add(ControlKind::Timer, "B");
    a.setInterval(1000);
    b.setInterval(4000);
    std::vector<std::pair<char, std::int64_t>> ticks;
    a.onTimer = [&] {
        ticks.push_back({'a', clock.nowMs()});
        clock.pause(300);
        a.setEnabled(false);
        b.setEnabled(true);  // counts from 1300
    };
    b.onTimer = [&] {
        ticks.push_back({'b', clock.nowMs()});
        b.setEnabled(false);
    };
    a.setEnabled(true);
    a.setEnabled(true);  // enabling a running timer changes nothing
    forms::TimerQueue queue({&form}, clock);
    sim::VirtualLoop loop(clock, queue);
    EXPECT_EQ(loop.run(1000000), 2);
    EXPECT_EQ(ticks, (std::vector<std::pair<char, std::int64_t>>{{'a', 1000}, {'b', 5300}}));
}

// A quiet timer on a hidden form wakes no one, yet its ticks come at the
// times the delivery rule gives them: held up once by a blocking handler or
// by input, in their place among the other timer's ticks, and back on the
// loop once its form shows.
TEST(VirtualLoop, QuietTicksComeInABatchAtTheTimesTheyWouldHaveHad) {
    struct Run {
        std::vector<std::pair<char, std::int64_t>> ticks;
        std::int64_t wakeUps = 0;
    };
    auto play = [](bool quiet) {
        sim::VirtualClock clock;
        forms::Form shown("Shown", 100, 100), hidden("Hidden", 100, 100);
        shown.setTimerClock(&clock);
        hidden.setTimerClock(&clock);
        forms::Control& slow = shown.add(ControlKind::Timer, "Slow");
        forms::Control& fast = hidden.add(ControlKind::Timer, "Fast");
        slow.setInterval(1000);
        fast.setInterval(50);
        fast.setQuietWhileHidden(quiet);
        forms::TimerQueue queue({&shown, &hidden}, clock);
        Run run;
        int n = 0;
        slow.onTimer = [&] {
            run.ticks.push_back({'s', slow.tickMs()});
            if (n++ == 0) clock.pause(2500);  // blocks for 2.5 s
        };
        fast.onTimer = [&] { run.ticks.push_back({'f', fast.tickMs()}); };
        slow.setEnabled(true);
        fast.setEnabled(true);
        sim::VirtualLoop loop(clock, queue);
        run.wakeUps += loop.run(4720);
        // Input that takes 300 ms holds the fast timer up once more.
        queue.runHandler([&] {
            run.ticks.push_back({'i', clock.nowMs()});
            clock.pause(300);
        });
        run.wakeUps += loop.run(6000);
        hidden.setVisible(true);
        run.wakeUps += loop.run(6200);
        return run;
    };
    const Run each = play(false), batched = play(true);
    EXPECT_EQ(batched.ticks, each.ticks);
    const std::vector<std::pair<char, std::int64_t>> around{
        {'f', 950}, {'s', 1000}, {'f', 3500}, {'s', 3500}, {'f', 3550}};
    EXPECT_NE(std::search(each.ticks.begin(), each.ticks.end(), around.begin(), around.end()),
              each.ticks.end());
    const std::vector<std::pair<char, std::int64_t>> input{
        {'f', 4700}, {'i', 4720}, {'f', 5020}, {'f', 5070}};
    EXPECT_NE(std::search(each.ticks.begin(), each.ticks.end(), input.begin(), input.end()),
              each.ticks.end());
    EXPECT_EQ(each.ticks.back(), (std::pair<char, std::int64_t>{'f', 6170}));
    // Hidden, the fast timer woke the loop not once; shown, it does again.
    const auto fastTicks = std::count_if(each.ticks.begin(), each.ticks.end(),
                                         [](auto& t) { return t.first == 'f'; });
    const auto slowTicks = std::count_if(each.ticks.begin(), each.ticks.end(),
                                         [](auto& t) { return t.first == 's'; });
    EXPECT_EQ(each.wakeUps, fastTicks + slowTicks);
    EXPECT_EQ(batched.wakeUps, slowTicks + 4);  // the fast ticks at 6020 to 6170
}

}  // namespace
}  // namespace snakes
