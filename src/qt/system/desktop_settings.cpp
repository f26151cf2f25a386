#include "system/desktop_settings.h"

#include <QFile>

#include "settings/ini_text.h"
#include "system/config_folder.h"
#include "system/settings_file.h"

namespace snakes::qt {

std::optional<std::string> readPasswordSetting(const QString& configFolder) {
    const QString folder = configFolder.isEmpty() ? defaultConfigFolder() : configFolder;
    // A line the reader does not understand elsewhere in the file changes
    // nothing: the password setting that is there counts, so a typo in an
    // unrelated line cannot switch the lock off. A file that cannot be read,
    // or anything in its place that is no regular file, holds no setting.
    const FileText file =
        readSmallFile(QFile::encodeName(folder + QStringLiteral("/desktop.ini")).toStdString(), kIniFileLimit);
    if (file.status != FileText::kRead) return std::nullopt;
    return iniValue(file.text, "Control Panel/Desktop/ScreenSaveUsePassword");
}

}  // namespace snakes::qt
