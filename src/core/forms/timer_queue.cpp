#include "forms/timer_queue.h"

#include <algorithm>

namespace snakes::forms {

TimerQueue::TimerQueue(const std::vector<Form*>& forms) {
    for (Form* f : forms)
        for (Control* t : f->timers()) timers_.push_back(t);
}

Control* TimerQueue::next() const {
    Control* best = nullptr;
    for (Control* t : timers_)
        if (t->enabled() && (!best || t->dueMs() < best->dueMs())) best = t;
    return best;
}

void TimerQueue::deliver(Control& t, std::int64_t nowMs) {
    t.setDueMs(nowMs + std::max(1, t.interval()));
    if (t.onTimer) t.onTimer();
}

}  // namespace snakes::forms
