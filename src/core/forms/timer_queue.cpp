#include "forms/timer_queue.h"

#include <algorithm>

namespace snakes::forms {

TimerQueue::TimerQueue(const std::vector<Form*>& forms, const TimerClock& clock) : clock_(clock) {
    setForms(forms);
}

void TimerQueue::setForms(const std::vector<Form*>& forms) {
    timers_.clear();
    for (Form* f : forms)
        for (Control* t : f->timers()) timers_.push_back(t);
}

bool TimerQueue::quiet(const Control& t) { return t.quietWhileHidden() && !t.form().visible(); }

Control* TimerQueue::next() const {
    Control* best = nullptr;
    for (Control* t : timers_)
        if (t->enabled() && (!best || t->dueMs() < best->dueMs())) best = t;
    return best;
}

std::optional<std::int64_t> TimerQueue::nextDueMs() const {
    std::optional<std::int64_t> due;
    for (const Control* t : timers_)
        if (t->enabled() && !quiet(*t) && (!due || t->dueMs() < *due)) due = t->dueMs();
    return due;
}

void TimerQueue::settle() {
    const std::int64_t now = clock_.nowMs();
    ++busy_;  // a quiet handler that calls back here finds a handler running
    for (Control* t = next(); t && quiet(*t) && t->dueMs() <= now; t = next()) {
        // On time, or held up by the last handler until it returned.
        const std::int64_t at = std::max(t->dueMs(), freeSinceMs_);
        deliver(*t, at);
        freeSinceMs_ = at;
    }
    --busy_;
}

void TimerQueue::catchUp() {
    if (busy_ == 0) settle();
}

int TimerQueue::runDue(int maxTicks) {
    int delivered = 0;
    while (delivered < maxTicks) {
        // Quiet ticks that come before the next one. A nested loop (a modal
        // dialog inside a handler) delivers ticks as the outer one does.
        settle();
        Control* t = next();
        const std::int64_t now = clock_.nowMs();
        if (!t || t->dueMs() > now) break;
        ++busy_;
        deliver(*t, now);
        --busy_;
        freeSinceMs_ = clock_.nowMs();
        ++delivered;
    }
    return delivered;
}

void TimerQueue::runHandler(const std::function<void()>& handler) {
    catchUp();
    ++busy_;
    handler();
    --busy_;
    if (busy_ == 0) freeSinceMs_ = clock_.nowMs();
}

void TimerQueue::deliver(Control& t, std::int64_t nowMs) {
    t.setDueMs(nowMs + std::max(1, t.interval()));
    t.setTickMs(nowMs);
    if (t.onTimer) t.onTimer();
}

}  // namespace snakes::forms
