// The event loop in virtual time: moves the clock to the moment the core
// next needs to run and lets it run the core's batch there
// (forms::kTicksBeforeInput), until told to stop. What
// a tick does and the order of ticks are the core's (forms::Schedule).
#pragma once

#include <cstdint>

#include "forms/timer_queue.h"
#include "sim/virtual_clock.h"

namespace snakes::sim {

class VirtualLoop {
public:
    VirtualLoop(VirtualClock& clock, forms::Schedule& schedule)
        : clock_(clock), schedule_(schedule) {}

    // Runs until *stop turns true, the next tick would fall after limitMs,
    // or nothing is due any more. Returns the number of ticks delivered that
    // needed a wake-up.
    std::int64_t run(std::int64_t limitMs, const bool* stop = nullptr);

private:
    VirtualClock& clock_;
    forms::Schedule& schedule_;
};

}  // namespace snakes::sim
