#include "app/qt_clock.h"

#include <QThread>
#include <QTime>

namespace snakes::qt {

double QtClock::secondsSinceMidnight() const {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

void QtClock::pause(int ms) {
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

}  // namespace snakes::qt
