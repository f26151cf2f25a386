// Runs the core on the Qt event loop: one single-shot QTimer armed for the
// moment the core next needs to run. The process sleeps in between.
#pragma once

#include <QObject>
#include <QTimer>

#include "forms/timer_queue.h"
#include "ports.h"

namespace snakes::qt {

class TimerDriver : public QObject {
    Q_OBJECT
public:
    TimerDriver(const forms::TimerClock& clock, forms::Schedule& schedule);

    // Arms the QTimer for the core's next tick; call after anything that may
    // have switched a core timer on or off (input, a resize).
    void reschedule();

private:
    void fire();

    const forms::TimerClock& clock_;
    forms::Schedule& schedule_;
    QTimer timer_;
};

}  // namespace snakes::qt
