// The Linux saver's run loop on the Qt event loop: one timer armed for the
// core's next tick, the core's batch of due ticks at a time, and input
// between two batches however late the ticks are.
#include "app/timer_driver.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/fake_schedule.h"

namespace snakes::qt {
namespace {

using snakes::fakes::FakeSchedule;
using FakeClock = snakes::fakes::FakeTimerClock;

// Stands for input: an event that reaches the event loop.
class InputRecorder final : public QObject {
public:
    explicit InputRecorder(std::vector<std::string>& log) : log_(log) {}
    bool event(QEvent* e) override {
        if (e->type() != kInput) return QObject::event(e);
        log_.push_back("input");
        return true;
    }
    static constexpr QEvent::Type kInput = QEvent::User;

private:
    std::vector<std::string>& log_;
};

bool runUntil(const std::function<bool()>& done, int limitMs = 5000) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > limitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

struct Driven {
    FakeClock clock;
    std::vector<std::string> log;
    FakeSchedule schedule{clock, log};
    TimerDriver driver{clock, schedule};
};

// Three ticks long overdue: input that came while the first ran is taken
// before the second.
TEST(TimerDriver, RunsTheCoresBatchThenLetsInputIn) {
    Driven d;
    InputRecorder input(d.log);
    d.schedule.due = {0, 0, 0};
    d.clock.now = 1000;
    bool posted = false;
    d.schedule.onTick = [&] {
        if (posted) return;
        posted = true;
        QCoreApplication::postEvent(&input, new QEvent(InputRecorder::kInput));
    };
    d.driver.reschedule();
    ASSERT_TRUE(runUntil([&] { return d.schedule.due.empty() && d.log.size() == 4; }));
    EXPECT_EQ(d.log, (std::vector<std::string>{"tick", "input", "tick", "tick"}));
    for (int allowed : d.schedule.batches) EXPECT_EQ(allowed, forms::kTicksBeforeInput);
}

// The timer waits for the next tick, is armed afresh by reschedule() (a
// tick switched on by input runs now, not when the old wait ends), and
// stays off while no tick is on.
TEST(TimerDriver, ArmsForTheNextTickAndAfreshWhenRescheduled) {
    Driven d;
    d.schedule.due = {60};
    d.driver.reschedule();
    QTest::qWait(20);
    EXPECT_TRUE(d.log.empty());  // not yet due
    d.clock.now = 60;
    ASSERT_TRUE(runUntil([&] { return d.log.size() == 1; }));

    // Nothing on: nothing runs.
    const std::size_t calls = d.schedule.batches.size();
    QTest::qWait(50);
    EXPECT_EQ(d.schedule.batches.size(), calls);

    // A tick an hour away, then input switches one on for now.
    d.schedule.due = {60 + 3600 * 1000};
    d.driver.reschedule();
    d.schedule.due.push_back(60);
    d.driver.reschedule();
    ASSERT_TRUE(runUntil([&] { return d.log.size() == 2; }, 1000));
}

}  // namespace
}  // namespace snakes::qt
