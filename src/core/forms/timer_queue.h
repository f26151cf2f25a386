// The timers of a set of forms, in the order an event loop delivers them:
// the earliest due first, and among ticks due together the timer registered
// first. Each tick runs to completion; a tick that falls due while a handler
// runs is delivered once, right after it, and the next one of the same timer
// comes one interval after that delivery.
#pragma once

#include <climits>
#include <cstdint>
#include <optional>
#include <vector>

#include "forms/form.h"

namespace snakes::forms {

// What an event loop drives: it tells when it next needs to run, and runs
// what is due. Front ends arm one platform timer for nextDueMs(); the
// simulator moves its virtual clock there.
class Schedule {
public:
    virtual ~Schedule() = default;
    // When the next tick falls due, in the clock's milliseconds; nothing when
    // no timer is on.
    virtual std::optional<std::int64_t> nextDueMs() const = 0;
    // Delivers the ticks that are due by the clock, one at a time and each to
    // completion, at most maxTicks of them. Returns how many it delivered.
    virtual int runDue(int maxTicks = INT_MAX) = 0;
};

class TimerQueue final : public Schedule {
public:
    TimerQueue(const std::vector<Form*>& forms, const TimerClock& clock);

    // The timer that ticks next, or null when none is on.
    Control* next() const;

    std::optional<std::int64_t> nextDueMs() const override;
    int runDue(int maxTicks = INT_MAX) override;

    // Delivers one tick of t at time nowMs.
    static void deliver(Control& t, std::int64_t nowMs);

private:
    std::vector<Control*> timers_;
    const TimerClock& clock_;
};

}  // namespace snakes::forms
