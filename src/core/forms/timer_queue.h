// The timers of a set of forms, in the order an event loop delivers them:
// the earliest due first, and among ticks due together the timer registered
// first. Each tick runs to completion; the next one of the same timer comes
// one interval after the delivery.
#pragma once

#include <cstdint>
#include <vector>

#include "forms/form.h"

namespace snakes::forms {

class TimerQueue {
public:
    explicit TimerQueue(const std::vector<Form*>& forms);

    // The timer that ticks next, or null when none is on.
    Control* next() const;

    // Delivers one tick of t at time nowMs.
    void deliver(Control& t, std::int64_t nowMs);

private:
    std::vector<Control*> timers_;
};

}  // namespace snakes::forms
