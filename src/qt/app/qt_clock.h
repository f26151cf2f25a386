// Wall-clock time for the saver: the time of day, a monotonic millisecond
// count for the timers, and pauses that block the one user-interface thread.
#pragma once

#include <QElapsedTimer>

#include "ports.h"

namespace snakes::qt {

class QtClock final : public Clock {
public:
    QtClock() { elapsed_.start(); }
    std::int64_t nowMs() const override { return elapsed_.elapsed(); }
    double secondsSinceMidnight() const override;
    // Sleeps: input waits, and a timer due meanwhile ticks once, late.
    void pause(int ms) override;

private:
    QElapsedTimer elapsed_;
    mutable std::int64_t readAtMs_ = -1;  // nowMs() of the last time of day read
    mutable double seconds_ = 0;
};

}  // namespace snakes::qt
