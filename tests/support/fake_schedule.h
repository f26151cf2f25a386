// A clock and a schedule of ticks due at given times, for tests of the loops
// that drive the core's timers: each delivered tick goes into a log, each
// call records how many ticks it was allowed.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/timer_queue.h"

namespace snakes::fakes {

class FakeTimerClock final : public forms::TimerClock {
public:
    std::int64_t nowMs() const override { return now; }
    std::int64_t now = 0;
};

class FakeSchedule final : public forms::Schedule {
public:
    FakeSchedule(const FakeTimerClock& clock, std::vector<std::string>& log)
        : clock_(clock), log_(log) {}

    std::optional<std::int64_t> nextDueMs() const override {
        if (due.empty()) return std::nullopt;
        return *std::min_element(due.begin(), due.end());
    }
    int runDue(int maxTicks) override {
        batches.push_back(maxTicks);
        int ran = 0;
        while (ran < maxTicks && nextDueMs() && *nextDueMs() <= clock_.nowMs()) {
            due.erase(std::min_element(due.begin(), due.end()));
            log_.push_back("tick");
            ++ran;
            if (onTick) onTick();
        }
        return ran;
    }

    std::vector<std::int64_t> due;
    std::vector<int> batches;  // what each call was allowed
    std::function<void()> onTick;

private:
    const FakeTimerClock& clock_;
    std::vector<std::string>& log_;
};

}  // namespace snakes::fakes
