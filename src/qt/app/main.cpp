// snakes-ladders: the Linux screen saver. One executable answers every
// request: the options dialog, the full-screen run, the preview inside a
// host's window, the change-password request, and, when XScreenSaver starts
// it, a hack drawing into the window it is given.
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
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
#include "settings/settings.h"
#include "sim/trace.h"
#include "sound/alsa_sound.h"
#include "system/pam_check.h"
#include "system/settings_store.h"

using namespace snakes;
using namespace snakes::qt;

namespace {

constexpr const char* kTitle = "Snakes and Ladders";

// When main began, for the log's time to the first frame.
const auto gStarted = std::chrono::steady_clock::now();

// A signal ends the program at once. The X server takes back the grabs and
// the cursor when the connection closes.
void endAtOnce(int) { _exit(0); }

void installSignalHandlers() {
    for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) std::signal(sig, endAtOnce);
}

// The platform the core runs on, and the core itself.
struct Runtime {
    explicit Runtime(const QString& programName)
        : sound(clock), app(Ports{clock, sound, store, desktop}, config(programName)) {}

    AppConfig config(const QString& programName) {
        AppConfig c;
        c.appName = settingsAppName(QFileInfo(programName).fileName().toStdString());
        c.soundFolder = desktop.executableFolder() / "sound";
        c.seed = std::random_device{}();
        return c;
    }

    QtClock clock;
    AlsaSoundPlayer sound;
    QtSettingsStore store;
    QtDesktop desktop;
    App app;
};

// Everything a running game window needs on screen.
struct Screen {
    Screen(Runtime& rt, bool takesInput)
        : widget(rt.app, pictures, TwipMapping(rt.desktop.twipsPerPixel, rt.desktop.twipsPerPixel),
                 takesInput),
          driver(rt.clock, rt.app.forms()) {
        rt.clock.flush = [this] { widget.flushChanges(true); };
        driver.afterTicks = [this] { widget.flushChanges(false); };
        widget.afterInput = [this] { driver.reschedule(); };
        widget.setWindowIcon(QIcon(QPixmap::fromImage(pictures.image(pictures::kIcon))));
        if (const char* log = std::getenv("SNAKES_LADDERS_LOG"); log && *log) {
            logFile.open(log, std::ios::app);
            logFile << std::unitbuf;  // a line a roll, readable while it runs
            if (logFile) {
                story = std::make_unique<sim::PlayByPlay>(logFile, rt.clock);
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
    std::unique_ptr<sim::PlayByPlay> story;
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

int runOptions(Runtime& rt) {
    PictureSet pictures;
    rt.app.options().load();
    OptionsWindow window(rt.app.options(), pictures);
    window.setWindowIcon(QIcon(QPixmap::fromImage(pictures.image(pictures::kIcon))));
    window.show();
    return QApplication::exec();
}

int runFullScreen(Runtime& rt) {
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
        screen.driver.suspend(true);
        w.releaseKeyboard();
        w.releaseMouse();
        PasswordPrompt prompt(user, &w);
        std::string password;
        bool passed = prompt.ask(password) && pam.check(currentUserName(), password);
        password.clear();
        grab();
        screen.driver.suspend(false);
        return passed;
    };
    // A grab only holds once the window is on screen: take it at the first
    // frame.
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

// Draws inside a window someone else owns and ends with it.
int runEmbedded(Runtime& rt, quint32 parentId, QSize size, bool preview) {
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

int refuse(const QString& message) {
    std::fprintf(stderr, "snakes-ladders: %s\n", message.toLocal8Bit().constData());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    installSignalHandlers();
    // The raw command line, as the host passed it.
    std::string raw;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) raw += ' ';
        raw += argv[i];
    }
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("snakes-ladders"));
    const QStringList args = QApplication::arguments().mid(1);

    std::vector<std::string> argList;
    for (const QString& a : args) argList.push_back(a.toStdString());
    std::optional<std::string> envWindow;
    if (qEnvironmentVariableIsSet("XSCREENSAVER_WINDOW"))
        envWindow = qEnvironmentVariable("XSCREENSAVER_WINDOW").toStdString();
    if (auto hosted = parseHostedRequest(argList, envWindow)) {
        if (!hosted->error.empty()) return refuse(QString::fromStdString(hosted->error));
        const quint32 window = hosted->root ? rootWindow() : hosted->window;
        auto size = foreignWindowSize(window);
        if (!size) return refuse(QStringLiteral("no window %1 to draw in").arg(window));
        Runtime rt(QString::fromLocal8Bit(argv[0]));
        rt.desktop.hostedWindow = QRect(QPoint(0, 0), *size);
        return runEmbedded(rt, window, *size, false);
    }

    const StartRequest request = parseStartRequest(raw);
    switch (request.mode) {
        case RunMode::Options: {
            Runtime rt(QString::fromLocal8Bit(argv[0]));
            return runOptions(rt);
        }
        case RunMode::FullScreen: {
            Runtime rt(QString::fromLocal8Bit(argv[0]));
            return runFullScreen(rt);
        }
        case RunMode::Preview: {
            if (!request.window) return refuse(QStringLiteral("the preview needs the number of the window to draw in"));
            auto size = foreignWindowSize(static_cast<quint32>(*request.window));
            if (!size) return refuse(QStringLiteral("no window %1 to draw the preview in").arg(*request.window));
            Runtime rt(QString::fromLocal8Bit(argv[0]));
            return runEmbedded(rt, static_cast<quint32>(*request.window), *size, true);
        }
        case RunMode::ChangePassword: {
            if (!request.window) return refuse(QStringLiteral("the password change needs the number of the window that asks"));
            if (!foreignWindowSize(static_cast<quint32>(*request.window)))
                return refuse(QStringLiteral("no window %1 asks for the password change").arg(*request.window));
            const QString opened = requestPasswordChange();
            if (opened.isEmpty())
                QMessageBox::information(nullptr, QLatin1String(kTitle),
                                         QObject::tr("To change your password, run passwd in a terminal."));
            return 0;
        }
        case RunMode::Unknown:
            QMessageBox::critical(nullptr, QLatin1String(kTitle),
                                  QString::fromStdString(unknownSwitchMessage(raw)));
            return 2;
    }
    return 0;
}
