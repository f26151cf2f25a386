// The core's clock on Windows: the tick count and the local time of day.
#pragma once

#include <windows.h>

#include "ports.h"

namespace snakes::win32 {

class WinClock final : public Clock {
public:
    std::int64_t nowMs() const override;
    double secondsSinceMidnight() const override;
    // Blocks the thread, as the game's pauses do.
    void pause(int ms) override;
};

}  // namespace snakes::win32
