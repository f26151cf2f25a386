// Runs the core's timers on the Windows message loop: one timer, armed for
// the moment the core next needs to run. The thread sleeps in GetMessage in
// between.
#pragma once

#include <windows.h>

#include "forms/timer_queue.h"

namespace snakes::win32 {

class RunLoop {
public:
    // What it runs: the App, or any other schedule.
    RunLoop(forms::Schedule& schedule, const forms::TimerClock& clock);
    ~RunLoop();
    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;

    // (Re)arms the timer for the schedule's nextDueMs(); call after anything
    // that goes into the App (input, size changes).
    void arm();
    // Dispatches messages until WM_QUIT; returns its exit code. Keys meant
    // for moving between a dialog's controls (Tab, arrows, Enter, Esc) go to
    // the dialog window, when there is one.
    static int run(HWND dialog = nullptr);

private:
    template <class T>
    friend LRESULT CALLBACK objectWindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp);
    void fire();

    forms::Schedule& schedule_;
    const forms::TimerClock& clock_;
    HWND hwnd_ = nullptr;
    bool running_ = false;
};

}  // namespace snakes::win32
