#include "app/platform_start.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace snakes::qt {

void useXcbPlatform() {
    if (qgetenv("QT_QPA_PLATFORM").startsWith("xcb")) return;  // with its options
    qputenv("QT_QPA_PLATFORM", "xcb");
}

bool xDisplayOpens() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const bool opens = xcb_connection_has_error(c) == 0;
    xcb_disconnect(c);
    return opens;
}

int complainNoDisplay() {
    const char* display = std::getenv("DISPLAY");
    std::fprintf(stderr, "snakes-ladders: cannot open the X display %s\n",
                 display && *display ? display
                 : std::getenv("WAYLAND_DISPLAY") ? "(DISPLAY is not set; this program needs X11)"
                                                  : "(DISPLAY is not set)");
    return 2;
}

void startNoSessionBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    // Where libdbus looks when no address is given: the user's own bus.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat bus {};
    if (!runtime.isEmpty() && stat((runtime + "/bus").constData(), &bus) == 0 &&
        S_ISSOCK(bus.st_mode) && bus.st_uid == getuid())
        return;
    // An address libdbus cannot connect to: asked for the bus, it fails at
    // once instead of starting one.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

namespace {

QtMessageHandler gAfterStart = nullptr;

void onStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fflush(nullptr);
        _exit(complainNoDisplay());
    }
    // The platform's own account of the failure, which the line replaces.
    if (context.category && QByteArray(context.category).startsWith("qt.qpa")) return;
    if (gAfterStart)
        gAfterStart(type, context, text);
    else
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}

}  // namespace

PlatformStartGuard::PlatformStartGuard() : previous_(qInstallMessageHandler(onStartMessage)) {
    gAfterStart = previous_;
}

PlatformStartGuard::~PlatformStartGuard() {
    qInstallMessageHandler(previous_);
    gAfterStart = nullptr;
}

}  // namespace snakes::qt
