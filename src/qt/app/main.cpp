// snakes-ladders: the Linux screen saver. One executable answers every
// request: the options dialog, the full-screen run, the preview inside a
// host's window, the change-password request, and, when XScreenSaver starts
// it, a hack drawing into the window it is given.
#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QWindow>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <unistd.h>

#include "app/foreign_window.h"
#include "app/game_widget.h"
#include "app/password_change.h"
#include "app/password_prompt.h"
#include "app/qt_clock.h"
#include "app/qt_desktop.h"
#include "app/timer_driver.h"
#include "canvas/pictures.h"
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

// A signal ends the program at once. The X server takes back the grabs and
// the cursor when the connection closes.
void endAtOnce(int) { _exit(0); }

void installSignalHandlers() {
    for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) std::signal(sig, endAtOnce);
}

// Routes what changed in each of the core's forms to the window that shows
// it.
class QtDisplay final : public snakes::Display {
public:
    void present(forms::Form& form, bool beforeBlock) override {
        if (gameWindow && &form == gameForm) {
            gameWindow->flushChanges(beforeBlock);
            return;
        }
        form.clearDirty();
        if (optionsWindow && &form == optionsForm) optionsWindow();
    }
    forms::Form* gameForm = nullptr;
    GameWidget* gameWindow = nullptr;
    forms::Form* optionsForm = nullptr;
    std::function<void()> optionsWindow;
};

// The platform the core runs on, and the core itself.
struct Runtime {
    explicit Runtime(QtDesktop& d)
        : desktop(d),
          sound(clock),
          app(Ports{clock, sound, store, desktop}, appConfigFor(desktop, std::random_device{}())) {
        display.gameForm = &app.window().form;
        display.optionsForm = &app.options().form();
        app.setDisplay(&display);
    }

    QtDesktop& desktop;
    QtClock clock;
    AlsaSoundPlayer sound;
    QtSettingsStore store;
    QtDisplay display;
    App app;
};

// Everything a running game window needs on screen.
struct Screen {
    Screen(Runtime& rt, bool takesInput)
        : widget(rt.app, pictures, TwipMapping(rt.desktop.twipsPerPixel, rt.desktop.twipsPerPixel),
                 takesInput),
          driver(rt.clock, rt.app) {
        rt.display.gameWindow = &widget;
        widget.afterInput = [this] { driver.reschedule(); };
        widget.setWindowIcon(QIcon(QPixmap::fromImage(pictures.image(pictures::kIcon))));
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
    PictureSet pictures;
    GameWidget widget;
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
        PictureSet pictures;
        rt.app.openOptions();
        OptionsWindow window(rt.app.options(), pictures);
        window.setWindowIcon(QIcon(QPixmap::fromImage(pictures.image(pictures::kIcon))));
        rt.display.optionsWindow = [&window] { window.present(); };
        TimerDriver driver(rt.clock, rt.app);
        window.show();
        driver.reschedule();
        return QApplication::exec();
    }

    int runFullScreen() override {
        Runtime rt(desktop_);
        Screen screen(rt, true);  // first, so that the log sees the first game start
        rt.app.startFullScreen();
        GameWidget& w = screen.widget;
        w.setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                         Qt::X11BypassWindowManagerHint);
        // Where the core put the window, in pixels of the virtual desktop.
        const forms::Rect& place = rt.app.windowPlace();
        const auto px = [&rt](forms::Twips t) {
            return static_cast<int>(std::lround(t / rt.desktop.twipsPerPixel));
        };
        w.setGeometry(px(place.left), px(place.top), px(place.width()), px(place.height()));

        // Nothing reaches other windows while the saver runs.
        auto grab = [&w] {
            w.activateWindow();
            w.grabKeyboard();
            w.grabMouse();
        };
        const PamPasswordCheck pam = makePasswordCheck();
        const QString user = QString::fromStdString(currentUserName());
        rt.desktop.verify = [&] {
            w.releaseKeyboard();
            w.releaseMouse();
            PasswordPrompt prompt(user, &w);
            const bool passed = prompt.ask() && pam.check(currentUserName(), prompt.secret());
            prompt.wipe();
            grab();
            return passed;
        };
        // A grab only holds once the window is on screen: take it at the
        // first frame.
        w.firstFrame = [log = w.firstFrame, grab] {
            if (log) log();
            grab();
        };
        w.show();
        screen.driver.reschedule();
        const int rc = QApplication::exec();
        rt.app.unloadWindow();
        return rc;
    }

    int runPreview(std::int32_t parent) override {
        const auto window = static_cast<quint32>(parent);
        auto size = foreignWindowSize(window);
        if (!size) {
            desktop_.refuse("no window " + std::to_string(parent) + " to draw the preview in");
            return 2;
        }
        return runEmbedded(window, *size, true);
    }

    int runHosted(const HostedRequest& hosted) override {
        const quint32 window = hosted.root ? rootWindow() : hosted.window;
        auto size = foreignWindowSize(window);
        if (!size) {
            desktop_.refuse("no window " + std::to_string(window) + " to draw in");
            return 2;
        }
        desktop_.hostedWindow = QRect(QPoint(0, 0), *size);
        return runEmbedded(window, *size, false);
    }

private:
    // Draws inside a window someone else owns and ends with it.
    int runEmbedded(quint32 parentId, QSize size, bool preview) {
        Runtime rt(desktop_);
        Screen screen(rt, preview);
        if (preview) {
            const double tpp = rt.desktop.twipsPerPixel;
            rt.app.startPreview(static_cast<forms::Twips>(std::lround(size.width() * tpp)),
                                static_cast<forms::Twips>(std::lround(size.height() * tpp)));
        } else {
            rt.app.startFullScreen();
        }
        GameWidget& w = screen.widget;
        w.winId();
        QWindow* parent = QWindow::fromWinId(parentId);
        w.windowHandle()->setParent(parent);
        w.setGeometry(0, 0, size.width(), size.height());
        ForeignWindowWatch watch(parentId);
        QObject::connect(&watch, &ForeignWindowWatch::resized, &w,
                         [&w](QSize s) { w.resize(s); });
        QObject::connect(&watch, &ForeignWindowWatch::gone, qApp, [] { _exit(0); });
        w.show();
        screen.driver.reschedule();
        return QApplication::exec();
    }

    QtDesktop& desktop_;
};

}  // namespace

int main(int argc, char** argv) {
    installSignalHandlers();
    CommandLine commandLine;
    // The raw command line, as the host passed it.
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine.raw += ' ';
        commandLine.raw += argv[i];
    }
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("snakes-ladders"));
    for (const QString& a : QApplication::arguments().mid(1))
        commandLine.args.push_back(a.toStdString());
    if (qEnvironmentVariableIsSet("XSCREENSAVER_WINDOW"))
        commandLine.envWindow = qEnvironmentVariable("XSCREENSAVER_WINDOW").toStdString();

    QtDesktop desktop;
    desktop.programName = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toStdString();
    QtRunModes modes(desktop);
    return startUp(commandLine, desktop, modes);
}
