// Small fakes for tests that drive one part of the core by hand.
#pragma once

#include <cstdint>
#include <vector>

#include "ports.h"

namespace snakes::testing {

// A clock that stands still unless a test or a pause moves it; it keeps a
// record of every pause.
class StepClock final : public Clock {
public:
    std::int64_t nowMs() const override { return now; }
    double secondsSinceMidnight() const override { return 43200.0 + static_cast<double>(now) / 1000.0; }
    void pause(int ms) override {
        pauses.push_back(ms);
        now += ms;
    }
    std::int64_t now = 0;
    std::vector<int> pauses;
};

}  // namespace snakes::testing
