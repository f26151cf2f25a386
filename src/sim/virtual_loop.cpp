#include "sim/virtual_loop.h"

#include <algorithm>

namespace snakes::sim {

std::int64_t VirtualLoop::run(std::int64_t limitMs, const bool* stop) {
    std::int64_t ticks = 0;
    while (!(stop && *stop)) {
        forms::Control* next = queue_.next();
        if (!next) break;
        const std::int64_t at = std::max(clock_.nowMs(), next->dueMs());
        if (at > limitMs) {
            clock_.advanceTo(limitMs);
            break;
        }
        clock_.advanceTo(at);
        ++ticks;
        queue_.deliver(*next, at);
    }
    return ticks;
}

}  // namespace snakes::sim
