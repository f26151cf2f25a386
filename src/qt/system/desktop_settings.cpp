#include "system/desktop_settings.h"

#include <QSettings>

#include "system/config_folder.h"

namespace snakes::qt {

std::optional<std::string> readPasswordSetting(const QString& configFolder) {
    const QString folder = configFolder.isEmpty() ? defaultConfigFolder() : configFolder;
    // A line the reader does not understand elsewhere in the file marks the
    // whole file with a format error, but every value it did read is still
    // good: the password setting that is there counts, so a typo in an
    // unrelated line cannot switch the lock off. A file that cannot be read
    // at all holds no setting.
    const QSettings file(folder + QStringLiteral("/desktop.ini"), QSettings::IniFormat);
    if (file.status() == QSettings::AccessError) return std::nullopt;
    const QVariant value = file.value(QStringLiteral("Control Panel/Desktop/ScreenSaveUsePassword"));
    if (!value.isValid()) return std::nullopt;
    return storedText(value);
}

}  // namespace snakes::qt
