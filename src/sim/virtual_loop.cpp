#include "sim/virtual_loop.h"

#include <algorithm>

namespace snakes::sim {

VirtualLoop::VirtualLoop(VirtualClock& clock, const std::vector<forms::Form*>& forms)
    : clock_(clock) {
    for (forms::Form* f : forms)
        for (forms::Control* t : f->timers()) timers_.push_back(t);
}

std::int64_t VirtualLoop::run(std::int64_t limitMs, const bool* stop) {
    std::int64_t ticks = 0;
    while (!(stop && *stop)) {
        forms::Control* next = nullptr;
        for (forms::Control* t : timers_)
            if (t->enabled() && (!next || t->dueMs() < next->dueMs())) next = t;
        if (!next) break;
        const std::int64_t at = std::max(clock_.nowMs(), next->dueMs());
        if (at > limitMs) {
            clock_.advanceTo(limitMs);
            break;
        }
        clock_.advanceTo(at);
        next->setDueMs(at + std::max(1, next->interval()));
        ++ticks;
        if (next->onTimer) next->onTimer();
    }
    return ticks;
}

}  // namespace snakes::sim
