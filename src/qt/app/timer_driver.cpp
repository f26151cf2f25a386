#include "app/timer_driver.h"

#include <algorithm>

namespace snakes::qt {

TimerDriver::TimerDriver(const forms::TimerClock& clock, forms::Schedule& schedule)
    : clock_(clock), schedule_(schedule) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TimerDriver::fire);
}

void TimerDriver::reschedule() {
    timer_.stop();
    const auto due = schedule_.nextDueMs();
    if (!due) return;
    const std::int64_t wait = std::max<std::int64_t>(0, *due - clock_.nowMs());
    timer_.start(static_cast<int>(std::min<std::int64_t>(wait, 24LL * 3600 * 1000)));
}

void TimerDriver::fire() {
    // The core's batch; a tick still due after it is armed at once, so the
    // event loop takes the input that waits first.
    schedule_.runDue(forms::kTicksBeforeInput);
    reschedule();
}

}  // namespace snakes::qt
