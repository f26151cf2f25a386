#include "app/password_change.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace snakes::qt {

namespace {

struct Tool {
    const char* desktop;  // a name in XDG_CURRENT_DESKTOP, or "" for any
    const char* program;
    QStringList args;
    const char* what;
};

}  // namespace

QString requestPasswordChange() {
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    const Tool tools[] = {
        {"GNOME", "gnome-control-center", {QStringLiteral("users")}, "the GNOME Users settings"},
        {"KDE", "systemsettings", {QStringLiteral("kcm_users")}, "the KDE Users settings"},
        {"XFCE", "xfce4-terminal", {QStringLiteral("-x"), QStringLiteral("passwd")}, "passwd in a terminal"},
        {"", "x-terminal-emulator", {QStringLiteral("-e"), QStringLiteral("passwd")}, "passwd in a terminal"},
        {"", "xterm", {QStringLiteral("-e"), QStringLiteral("passwd")}, "passwd in a terminal"},
    };
    for (const Tool& t : tools) {
        if (*t.desktop && !desktop.contains(QLatin1String(t.desktop), Qt::CaseInsensitive)) continue;
        const QString path = QStandardPaths::findExecutable(QLatin1String(t.program));
        if (path.isEmpty()) continue;
        // A fixed program and fixed arguments: nothing from outside reaches them.
        if (QProcess::startDetached(path, t.args)) return QLatin1String(t.what);
    }
    return {};
}

}  // namespace snakes::qt
