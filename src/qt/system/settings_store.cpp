#include "system/settings_store.h"

#include <QSettings>
#include <utility>

#include "system/config_folder.h"

namespace snakes::qt {

namespace {

QString groupKey(const std::string& section, const std::string& key) {
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}

}  // namespace

QtSettingsStore::QtSettingsStore() : folder_(defaultConfigFolder()) {}

QtSettingsStore::QtSettingsStore(QString folder) : folder_(std::move(folder)) {}

QString QtSettingsStore::fileFor(const std::string& app) const {
    return folder_ + QLatin1Char('/') + QString::fromStdString(app) + QStringLiteral(".ini");
}

// A fresh QSettings per call: constructing one reads the file again (a
// QSettings with no pending changes always rereads on sync), so nothing read
// earlier in this process hides what another process saved since.
std::string QtSettingsStore::get(const std::string& app, const std::string& section,
                                 const std::string& key, const std::string& fallback) {
    QSettings file(fileFor(app), QSettings::IniFormat);
    const QVariant value = file.value(groupKey(section, key));
    return value.isValid() ? storedText(value) : fallback;
}

// QSettings reports a FormatError after writing a file it had trouble
// parsing (a line it does not understand, a '#' comment, a UTF-8 byte-order
// mark) even though the new value is on disk. So the answer is what the
// file holds afterwards, read back by a fresh reader.
bool QtSettingsStore::save(const std::string& app, const std::string& section,
                           const std::string& key, const std::string& value) {
    const QString text = QString::fromStdString(value);
    {
        QSettings file(fileFor(app), QSettings::IniFormat);
        if (!file.isWritable()) return false;
        file.setValue(groupKey(section, key), text);
        file.sync();
        if (file.status() == QSettings::AccessError) return false;
    }
    const QSettings check(fileFor(app), QSettings::IniFormat);
    const QVariant stored = check.value(groupKey(section, key));
    return stored.isValid() && storedText(stored) == text.toStdString();
}

}  // namespace snakes::qt
