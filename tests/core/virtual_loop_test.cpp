#include <gtest/gtest.h>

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

}  // namespace
}  // namespace snakes
