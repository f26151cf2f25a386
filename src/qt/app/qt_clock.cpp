#include "app/qt_clock.h"

#include <QThread>
#include <QTime>

namespace snakes::qt {

double QtClock::secondsSinceMidnight() const {
    // Read once a millisecond: the timers' late ticks, delivered together,
    // each ask, and every reading of the local time reads the time zone
    // again.
    const std::int64_t now = nowMs();
    if (now != readAtMs_) {
        seconds_ = QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
        readAtMs_ = now;
    }
    return seconds_;
}

void QtClock::pause(int ms) {
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

}  // namespace snakes::qt
