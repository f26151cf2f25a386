// Virtual time: milliseconds since the window load, advanced only by pauses,
// sound cues and the event loop.
#pragma once

#include <cmath>
#include <cstdint>

#include "ports.h"

namespace snakes::sim {

class VirtualClock final : public Clock {
public:
    // startOfDay: the clock's reading, in seconds since midnight, at time 0.
    explicit VirtualClock(double startOfDay = 12 * 3600.0) : startOfDay_(startOfDay) {}

    std::int64_t nowMs() const override { return now_; }
    double secondsSinceMidnight() const override { return secondsSinceMidnightAt(now_); }
    double secondsSinceMidnightAt(std::int64_t ms) const override {
        return std::fmod(startOfDay_ + static_cast<double>(ms) / 1000.0, 86400.0);
    }
    void pause(int ms) override {
        if (ms > 0) now_ += ms;
    }

    void advanceTo(std::int64_t ms) {
        if (ms > now_) now_ = ms;
    }

private:
    double startOfDay_;
    std::int64_t now_ = 0;
};

}  // namespace snakes::sim
