#include "sim/virtual_loop.h"

#include <algorithm>

namespace snakes::sim {

std::int64_t VirtualLoop::run(std::int64_t limitMs, const bool* stop) {
    std::int64_t ticks = 0;
    while (!(stop && *stop)) {
        const auto due = schedule_.nextDueMs();
        if (!due) break;
        if (std::max(*due, clock_.nowMs()) > limitMs) {
            // Ticks that needed no wake-up are delivered too, up to the limit
            // (a handler may have run past it).
            clock_.advanceTo(limitMs);
            if (clock_.nowMs() == limitMs) schedule_.catchUp();
            break;
        }
        clock_.advanceTo(*due);
        const int ran = schedule_.runDue(forms::kTicksBeforeInput);
        if (ran == 0) break;  // held: nothing will run until someone lets it
        ticks += ran;
    }
    return ticks;
}

}  // namespace snakes::sim
