// What the saver settles before Qt starts: the X11 platform it runs on, no
// session bus started for it, and its own one-line complaint (exit status
// 2) when there is no X display to run on.
#pragma once

#include <QtGlobal>

namespace snakes::qt {

// The saver is an X11 program: its lock (the grabs, the stacking), the
// windows screen-saver daemons hand it and its previews all live on an X
// display. It runs on Qt's xcb platform whatever the session prefers (a
// Wayland session's QT_QPA_PLATFORM, or Qt's own pick when WAYLAND_DISPLAY
// is set): on another platform a full-screen run would lock nothing.
void useXcbPlatform();

// True when the X display the saver is to use opens.
bool xDisplayOpens();

// The saver's one line on standard error for a display it cannot run on.
// Returns the exit status for it, 2.
int complainNoDisplay();

// Qt's accessibility bridge asks for the session bus when the first window
// shows. With no session bus to reach, libdbus starts one for the program
// (dbus-launch and a dbus-daemon) that stays after the program has ended.
// When no session bus is known (no DBUS_SESSION_BUS_ADDRESS, no per-user bus
// socket in XDG_RUNTIME_DIR), nothing in this process starts one.
void startNoSessionBus();

// While one lives (around the making of the QApplication), the platform's
// start-up warnings are kept back, and a platform that cannot start (the
// display went away after xDisplayOpens looked) ends the program through
// complainNoDisplay instead of Qt's abort.
class PlatformStartGuard {
public:
    PlatformStartGuard();
    ~PlatformStartGuard();
    PlatformStartGuard(const PlatformStartGuard&) = delete;
    PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;

private:
    QtMessageHandler previous_;
};

}  // namespace snakes::qt
