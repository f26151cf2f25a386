#include "app/timer_driver.h"

#include <algorithm>

namespace snakes::qt {

namespace {
// Ticks run in one go before input gets its turn; a handler slower than its
// own interval cannot starve the event loop.
constexpr int kTicksPerBatch = 64;
}  // namespace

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
    schedule_.runDue(kTicksPerBatch);
    reschedule();
}

}  // namespace snakes::qt
