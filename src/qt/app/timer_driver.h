// Runs the core's timers on the Qt event loop: one single-shot QTimer set
// for whichever core timer falls due next. The process sleeps in between.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

#include "forms/timer_queue.h"
#include "ports.h"

namespace snakes::qt {

class TimerDriver : public QObject {
    Q_OBJECT
public:
    TimerDriver(const Clock& clock, const std::vector<forms::Form*>& forms);

    // Sets the QTimer for the next core tick; call after anything that may
    // have switched a core timer on or off.
    void reschedule();
    // Holds every tick back (a modal prompt is up), or lets them run again.
    void suspend(bool on);

    // Called after each batch of ticks, where the front end paints.
    std::function<void()> afterTicks;

private:
    void fire();

    const Clock& clock_;
    forms::TimerQueue queue_;
    QTimer timer_;
    bool suspended_ = false;
};

}  // namespace snakes::qt
