#include "system/config_folder.h"

#include <QDir>

namespace snakes::qt {

QString defaultConfigFolder() {
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base)) base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/snakes-ladders");
}

}  // namespace snakes::qt
