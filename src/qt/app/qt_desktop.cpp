#include "app/qt_desktop.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <cstdio>
#include <unistd.h>
#include <system_error>

#include "app/error_box.h"
#include "app/password_change.h"
#include "host/start_up.h"
#include "system/desktop_settings.h"

namespace snakes::qt {

ScreenMetrics QtDesktop::screen() const {
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) {
        ScreenMetrics m;
        m.twipsPerPixelX = mapping.wholeTwipsPerPixelX();
        m.twipsPerPixelY = mapping.wholeTwipsPerPixelY();
        return m;
    }
    const QRect all = primary->virtualGeometry();
    return ScreenMetrics::fromPixels(
        mapping, static_cast<int>(QGuiApplication::screens().size()), primary->geometry().width(),
        primary->geometry().height(),
        {all.left(), all.top(), all.left() + all.width(), all.top() + all.height()});
}

std::filesystem::path QtDesktop::executableFolder() const {
    return QCoreApplication::applicationDirPath().toStdString();
}

std::filesystem::path QtDesktop::dataFolder() const {
    // SNAKES_DATA_FROM_PROGRAM: the data folder relative to the folder the
    // program is installed in ("../share/snakes-ladders"), so that an
    // install works wherever its prefix is.
    return (executableFolder() / SNAKES_DATA_FROM_PROGRAM).lexically_normal();
}

bool QtDesktop::folderExists(const std::filesystem::path& folder) const {
    std::error_code ec;
    return std::filesystem::is_directory(folder, ec);
}

std::optional<std::string> QtDesktop::passwordSetting() { return readPasswordSetting(); }

void QtDesktop::showCursor(bool show) {
    if (show == !cursorHidden_) return;
    if (show)
        QGuiApplication::restoreOverrideCursor();
    else
        QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    cursorHidden_ = !show;
}

void QtDesktop::messageBox(const std::string& text, const std::string& caption) {
    showErrorBox(QString::fromStdString(text), QString::fromStdString(caption));
}

void QtDesktop::changePassword(std::int32_t) {
    if (requestPasswordChange().isEmpty())
        QMessageBox::information(nullptr, QString::fromLatin1(kAppTitle),
                                 QObject::tr("To change your password, run passwd in a terminal."));
}

void QtDesktop::refuse(const std::string& message) {
    std::fprintf(stderr, "snakes-ladders: %s\n", message.c_str());
}

void QtDesktop::endProgram() {
    if (beforeEnd) beforeEnd();
    // Ends at once: nothing of the run needs tearing down, and the X server
    // takes back the windows, grabs and cursor when the connection closes.
    std::fflush(nullptr);
    _exit(0);
}

}  // namespace snakes::qt
