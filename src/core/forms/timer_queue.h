// The timers of a set of forms, in the order an event loop delivers them:
// the earliest due first, and among ticks due together the timer registered
// first. Each tick runs to completion; a tick that falls due while a handler
// runs is delivered once, right after it, and the next one of the same timer
// comes one interval after that delivery.
//
// A quiet timer (Control::quietWhileHidden, its form hidden) follows the same
// rule without waking anyone: the loop is armed only for the other timers,
// and the quiet ticks are delivered in a batch when something next runs (a
// tick, input, a use of what they change), each at the time the rule gives
// it, with its handler seeing that time as tickMs(). Its ticks take no time,
// so nothing but their order and their times can tell them apart from ticks
// delivered one by one.
#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "forms/form.h"

namespace snakes::forms {

// How many due ticks an event loop delivers in one go before it looks at
// input again: one. The form engine's message loop hands input over before
// any timer message, so input that arrives while a tick runs (a key that
// ends the run, a press of OK) is taken before the next tick, however late
// that tick is; a handler slower than its own interval cannot hold input
// back. The simulator's loop delivers ticks the same way, one between two
// looks at whether to stop, so a run in virtual time and a run on screen
// see the same ticks in the same order around the same input.
inline constexpr int kTicksBeforeInput = 1;

// What an event loop drives: it tells when it next needs to run, and runs
// what is due. Front ends arm one platform timer for nextDueMs(); the
// simulator moves its virtual clock there.
class Schedule {
public:
    virtual ~Schedule() = default;
    // When the next tick that needs the loop falls due, in the clock's
    // milliseconds; nothing when no such timer is on.
    virtual std::optional<std::int64_t> nextDueMs() const = 0;
    // Delivers the ticks that are due by the clock, one at a time and each to
    // completion, at most maxTicks of them that needed the loop (quiet ones
    // come along uncounted). Returns how many of those it delivered.
    virtual int runDue(int maxTicks = INT_MAX) = 0;
    // Brings quiet ticks up to the clock's now, when the loop stops for good
    // at that time.
    virtual void catchUp() {}
};

class TimerQueue final : public Schedule {
public:
    TimerQueue(const std::vector<Form*>& forms, const TimerClock& clock);

    // Replaces the forms whose timers run; what the queue knows of the
    // handlers that ran stays.
    void setForms(const std::vector<Form*>& forms);

    // The timer that ticks next, or null when none is on.
    Control* next() const;

    std::optional<std::int64_t> nextDueMs() const override;
    int runDue(int maxTicks = INT_MAX) override;

    // Delivers the quiet ticks due by now, in order; nothing while a handler
    // runs (they come after it, late, as the rule has it).
    void catchUp() override;
    // Runs something that is not a tick (the window's load, input) as a
    // handler: the quiet ticks due before it come first, and those falling
    // due while it runs come after it.
    void runHandler(const std::function<void()>& handler);
    bool handlerRunning() const { return busy_ > 0; }

    // Delivers one tick of t at time nowMs.
    static void deliver(Control& t, std::int64_t nowMs);

private:
    static bool quiet(const Control& t);
    void settle();  // quiet ticks due by now, whether or not a handler runs

    std::vector<Control*> timers_;
    const TimerClock& clock_;
    int busy_ = 0;
    // When the last handler returned: a quiet tick due before then was held
    // up by it and is delivered at this time.
    std::int64_t freeSinceMs_ = INT64_MIN;
};

}  // namespace snakes::forms
