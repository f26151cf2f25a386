// snakes-ladders: the Linux screen saver. One executable answers every
// request: the options dialog, the full-screen run, the preview inside a
// host's window, the change-password request, and, when XScreenSaver starts
// it, a hack drawing into the window it is given.
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScreen>
#include <QWindow>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <unistd.h>

#include "app/foreign_window.h"
#include "app/game_view.h"
#include "app/password_change.h"
#include "app/password_prompt.h"
#include "app/platform_start.h"
#include "app/qt_clock.h"
#include "app/qt_desktop.h"
#include "app/screen_lock.h"
#include "app/timer_driver.h"
#include "canvas/embedded_pictures.h"
#include "dialogs/options_window.h"
#include "host/app.h"
#include "host/start_up.h"
#include "host/trace.h"
#include "settings/settings.h"
#include "sound/alsa_sound.h"
#include "system/pam_check.h"
#include "system/settings_store.h"

using namespace snakes;
using namespace snakes::qt;

namespace {

// When main began, for the log's time to the first frame.
const auto gStarted = std::chrono::steady_clock::now();

// A signal ends the program at once, by the signal's own default action, so
// that a host sees how it ended ("killed by SIGTERM"). Nothing is left to
// tidy first: the log is written a whole line at a time, and the X server
// takes back the windows, the grabs and the cursor when the connection
// closes. Only async-signal-safe calls here.
void endBySignal(int sig) {
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(sig, &byDefault, nullptr);
    raise(sig);  // delivered as soon as this handler returns
}

void installSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = endBySignal;
    sigemptyset(&action.sa_mask);
    for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) sigaction(sig, &action, nullptr);
}

// Ends a run that guards nothing (the preview, a hack): when the window it
// draws into goes away, or its own is asked to close. The log is flushed,
// and the X server takes this program's windows.
[[noreturn]] void endWithHostWindow(QtDesktop& desktop) {
    if (desktop.beforeEnd) desktop.beforeEnd();
    std::fflush(nullptr);
    _exit(0);
}

// The platform the core runs on, and the core itself.
struct Runtime {
    explicit Runtime(QtDesktop& d)
        : desktop(d),
          sound(clock),
          app(Ports{clock, sound, store, desktop}, appConfigFor(desktop, std::random_device{}())) {}

    QtDesktop& desktop;
    QtClock clock;
    AlsaSoundPlayer sound;
    QtSettingsStore store;
    App app;
};

// Everything a running game window needs on screen.
struct Screen {
    Screen(Runtime& rt, bool takesFocus)
        : widget(rt.app, pictures, rt.desktop.mapping, takesFocus),
          driver(rt.clock, rt.app) {
        rt.app.displays().route(rt.app.window().form,
                         [this](bool beforeBlock) { widget.flushChanges(beforeBlock); });
        widget.afterInput = [this] { driver.reschedule(); };
        if (const char* log = std::getenv("SNAKES_LADDERS_LOG"); log && *log) {
            logFile.open(log, std::ios::app);
            logFile << std::unitbuf;  // a line a roll, readable while it runs
            if (logFile) {
                story = std::make_unique<PlayByPlay>(logFile, rt.clock);
                rt.app.game().setObserver(story.get());
            }
        }
        rt.desktop.beforeEnd = [this] { logFile.flush(); };
        widget.firstFrame = [this] {
            if (!logFile) return;
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::steady_clock::now() - gStarted);
            logFile << "first frame after " << ms.count() << " ms" << std::endl;
        };
    }
    EmbeddedPictures pictures;
    GameView widget;
    TimerDriver driver;
    std::ofstream logFile;
    std::unique_ptr<PlayByPlay> story;
};

PamPasswordCheck makePasswordCheck() {
#ifdef SNAKES_PAM_CONFDIR_FROM_ENV
    // Test builds only: a private PAM configuration. The saver people run
    // never reads this.
    return PamPasswordCheck("snakes-ladders",
                            qEnvironmentVariable("SNAKES_LADDERS_PAM_CONFDIR").toStdString());
#else
    return PamPasswordCheck();
#endif
}

// The run modes on the Linux desktop.
class QtRunModes final : public RunModes {
public:
    explicit QtRunModes(QtDesktop& desktop) : desktop_(desktop) {}

    int showOptions() override {
        Runtime rt(desktop_);
        EmbeddedPictures pictures;
        rt.app.openOptions();
        OptionsWindow window(rt.app.options(), pictures);
        window.setWindowIcon(QIcon(QPixmap::fromImage(pictures.image(pictures::kIcon))));
        rt.app.displays().route(rt.app.options().form(), [&window](bool) { window.present(); });
        TimerDriver driver(rt.clock, rt.app);
        window.show();
        driver.reschedule();
        return QApplication::exec();
    }

    int runFullScreen() override {
        Runtime rt(desktop_);
        // The backdrop outlives the frame's window inside it.
        BackdropWindow backdrop;
        Screen screen(rt, true);  // before the load, so that the log sees the first game start
        rt.app.startFullScreen();
        GameView& w = screen.widget;
        // The window covers every monitor with the form's colour, which the
        // X server fills in; only the game's frame is drawn by this program.
        backdrop.setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::X11BypassWindowManagerHint);
        backdrop.setTitle(QString::fromStdString(rt.app.window().form.root().caption()));
        // Where the core put the window, in pixels of the virtual desktop.
        const QRect place = toQRect(rt.desktop.mapping.rect(rt.app.windowPlace()));
        backdrop.setGeometry(place);

        // Nothing reaches other windows while the saver runs, and nothing
        // covers it. The grabs are taken once the window is on screen and
        // tried again until another program that holds them lets go.
        ScreenLock lock(&w);
        const PamPasswordCheck pam = makePasswordCheck();
        const QString user = QString::fromStdString(currentUserName());
        rt.desktop.verify = [&] {
            // It belongs to the saver's outermost window, the backdrop (the
            // game's window inside it can own no window).
            PasswordPrompt prompt(user);
            prompt.winId();
            prompt.windowHandle()->setTransientParent(&backdrop);
            prompt.shown = [&lock](PasswordPrompt& p) { lock.setPrompt(&p); };
            w.keyWhileChecked = [&prompt](QKeyEvent& key) { prompt.type(key); };
            const bool passed = prompt.ask() && pam.check(currentUserName(), prompt.secret());
            w.keyWhileChecked = nullptr;
            prompt.wipe();
            lock.setPrompt(nullptr);
            backdrop.requestActivate();
            return passed;
        };
        // The focus goes to the saver's outermost window, the one that can
        // take it.
        w.firstFrame = [log = w.firstFrame, &backdrop, &lock] {
            if (log) log();
            backdrop.requestActivate();
            lock.start();
        };
        w.showOver(backdrop);
        backdrop.show();
        screen.driver.reschedule();
        const int rc = QApplication::exec();
        rt.app.unloadWindow();
        return rc;
    }

    int runPreview(std::int32_t parent) override {
        return runEmbedded(static_cast<quint32>(parent), true);
    }

    int runHosted(const HostedRequest& hosted) override {
        return runEmbedded(hosted.root ? rootWindow() : hosted.window, false);
    }

private:
    // Draws inside a window someone else owns and ends with it. The watch
    // on that window begins before anything looks at it, so a window that
    // goes away at any moment ends the run (or is refused, when it is
    // already gone).
    int runEmbedded(quint32 parentId, bool preview) {
        ForeignWindowWatch watch(parentId);
        const std::optional<QSize> size = watch.size();
        if (!size) {
            desktop_.refuse(
                noWindowRefusal(parentId, preview ? RunKind::Preview : RunKind::Hosted));
            return 2;
        }
        QObject::connect(&watch, &ForeignWindowWatch::gone, qApp,
                         [this] { endWithHostWindow(desktop_); });
        Runtime rt(desktop_);
        // A hosted run's backdrop outlives the frame's window inside it.
        std::optional<BackdropWindow> backdrop;
        Screen screen(rt, preview);
        GameView& w = screen.widget;
        // Nothing to guard: a request to close ends the run.
        w.closeEnds = [this] { endWithHostWindow(desktop_); };
        QWindow* host = QWindow::fromWinId(parentId);
        if (preview) {
            // The preview keeps the game window's own layout, unscaled, and
            // is the whole game window.
            const forms::PixelMapping& map = rt.desktop.mapping;
            rt.app.startPreview(map.twipsX(size->width()), map.twipsY(size->height()));
            w.winId();
            w.windowHandle()->setParent(host);
            w.setGeometry(0, 0, size->width(), size->height());
            QObject::connect(&watch, &ForeignWindowWatch::resized, &w,
                             [&w](QSize s) { w.resize(s); });
            w.show();
            screen.driver.reschedule();
            return QApplication::exec();
        }
        // A hack fills the window it is given with the form's colour and
        // shows the whole game window there, laid out for the screen the
        // core chose and scaled to fit.
        rt.app.startHosted();
        backdrop.emplace();
        const bool onRoot = parentId == rootWindow();
        if (onRoot) {
            // --root with no host's window: as hacks do, it draws on the
            // root window, over the whole screen beneath every other window,
            // and lets all input through to it. SIGTERM ends it.
            backdrop->setFlags(Qt::Window | Qt::FramelessWindowHint |
                               Qt::X11BypassWindowManagerHint | Qt::WindowTransparentForInput |
                               Qt::WindowDoesNotAcceptFocus);
        } else {
            backdrop->setParent(host);
        }
        backdrop->setGeometry(0, 0, size->width(), size->height());
        const ScreenMetrics design = hostedScreen(rt.desktop.screen());
        w.fitInto(QSize(design.primaryWidth / std::max(1, design.twipsPerPixelX),
                        design.primaryHeight / std::max(1, design.twipsPerPixelY)));
        w.showOver(*backdrop);
        QObject::connect(&watch, &ForeignWindowWatch::resized, &*backdrop,
                         [&backdrop](QSize s) { backdrop->resize(s); });
        backdrop->show();
        if (onRoot) backdrop->lower();
        screen.driver.reschedule();
        return QApplication::exec();
    }

    QtDesktop& desktop_;
};

}  // namespace

int main(int argc, char** argv) {
    installSignalHandlers();
    // Answered from a terminal, with or without a display.
    const std::string program = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toStdString();
    if (const auto asked = parseTerminalRequest(std::vector<std::string>(argv + 1, argv + argc))) {
        const std::string text =
            *asked == TerminalRequest::Help ? usageText(program) : versionText(program);
        std::fputs(text.c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    useXcbPlatform();
    startNoSessionBus();
    if (!xDisplayOpens()) return complainNoDisplay();
    CommandLine commandLine;
    // The raw command line, as the host passed it.
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine.raw += ' ';
        commandLine.raw += argv[i];
    }
    // Without shared-memory images, painting sends the pixels and waits for
    // nothing: with them, Qt waits on the X server before it paints over an
    // image the server may still be reading, which wakes this program and
    // its X reader thread once more for every step a token takes. The
    // game's repaints are small.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    std::optional<QApplication> qapp;
    {
        PlatformStartGuard guard;
        qapp.emplace(argc, argv);
    }
    QApplication::setApplicationName(QStringLiteral("snakes-ladders"));
    for (const QString& a : QApplication::arguments().mid(1))
        commandLine.args.push_back(a.toStdString());
    if (qEnvironmentVariableIsSet("XSCREENSAVER_WINDOW"))
        commandLine.envWindow = qEnvironmentVariable("XSCREENSAVER_WINDOW").toStdString();

    QtDesktop desktop;
    desktop.programName = program;
    QtRunModes modes(desktop);
    return startUp(commandLine, desktop, modes);
}
