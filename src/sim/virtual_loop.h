// The event loop in virtual time: delivers timer ticks one at a time, to
// completion. A tick that falls due while a handler blocks is delivered once,
// right after it returns; the next comes one interval after that delivery.
#pragma once

#include <cstdint>
#include <vector>

#include "forms/timer_queue.h"
#include "sim/virtual_clock.h"

namespace snakes::sim {

class VirtualLoop {
public:
    VirtualLoop(VirtualClock& clock, const std::vector<forms::Form*>& forms)
        : clock_(clock), queue_(forms) {}

    // Runs until *stop turns true, the next tick would fall after limitMs,
    // or no timer is on. Returns the number of ticks delivered.
    std::int64_t run(std::int64_t limitMs, const bool* stop = nullptr);

private:
    VirtualClock& clock_;
    forms::TimerQueue queue_;
};

}  // namespace snakes::sim
