#include "system/desktop_settings.h"

#include <QSettings>

#include "system/config_folder.h"

namespace snakes::qt {

std::optional<std::string> readPasswordSetting(const QString& configFolder) {
    const QString folder = configFolder.isEmpty() ? defaultConfigFolder() : configFolder;
    const QSettings file(folder + QStringLiteral("/desktop.ini"), QSettings::IniFormat);
    if (file.status() != QSettings::NoError) return std::nullopt;
    const QVariant value = file.value(QStringLiteral("Control Panel/Desktop/ScreenSaveUsePassword"));
    if (!value.isValid()) return std::nullopt;
    return storedText(value);
}

}  // namespace snakes::qt
