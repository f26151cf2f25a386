#include "forms/timer_queue.h"

#include <algorithm>

namespace snakes::forms {

TimerQueue::TimerQueue(const std::vector<Form*>& forms, const TimerClock& clock) : clock_(clock) {
    for (Form* f : forms)
        for (Control* t : f->timers()) timers_.push_back(t);
}

Control* TimerQueue::next() const {
    Control* best = nullptr;
    for (Control* t : timers_)
        if (t->enabled() && (!best || t->dueMs() < best->dueMs())) best = t;
    return best;
}

std::optional<std::int64_t> TimerQueue::nextDueMs() const {
    if (const Control* t = next()) return t->dueMs();
    return std::nullopt;
}

int TimerQueue::runDue(int maxTicks) {
    int delivered = 0;
    while (delivered < maxTicks) {
        Control* t = next();
        const std::int64_t now = clock_.nowMs();
        if (!t || t->dueMs() > now) break;
        deliver(*t, now);
        ++delivered;
    }
    return delivered;
}

void TimerQueue::deliver(Control& t, std::int64_t nowMs) {
    t.setDueMs(nowMs + std::max(1, t.interval()));
    if (t.onTimer) t.onTimer();
}

}  // namespace snakes::forms
