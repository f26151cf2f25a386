#include "app/timer_driver.h"

#include <algorithm>

namespace snakes::qt {

TimerDriver::TimerDriver(const Clock& clock, const std::vector<forms::Form*>& forms)
    : clock_(clock), queue_(forms) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TimerDriver::fire);
}

void TimerDriver::reschedule() {
    timer_.stop();
    if (suspended_) return;
    forms::Control* next = queue_.next();
    if (!next) return;
    const std::int64_t wait = std::max<std::int64_t>(0, next->dueMs() - clock_.nowMs());
    timer_.start(static_cast<int>(std::min<std::int64_t>(wait, 24LL * 3600 * 1000)));
}

void TimerDriver::suspend(bool on) {
    suspended_ = on;
    reschedule();
}

void TimerDriver::fire() {
    // Every tick that is due now runs, one at a time, in order; a tick that
    // fell due during a long handler runs once, right after it.
    for (int guard = 0; guard < 64 && !suspended_; ++guard) {
        forms::Control* next = queue_.next();
        if (!next || next->dueMs() > clock_.nowMs()) break;
        queue_.deliver(*next, clock_.nowMs());
    }
    if (afterTicks) afterTicks();
    reschedule();
}

}  // namespace snakes::qt
