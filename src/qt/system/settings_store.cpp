#include "system/settings_store.h"

#include <QDir>
#include <QFile>
#include <utility>

#include "settings/ini_text.h"
#include "system/config_folder.h"

namespace snakes::qt {

namespace {

std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

QtSettingsStore::QtSettingsStore() : QtSettingsStore(defaultConfigFolder()) {}

QtSettingsStore::QtSettingsStore(QString folder, FileCalls& calls)
    : folder_(std::move(folder)), calls_(calls) {}

QString QtSettingsStore::fileFor(const std::string& app) const {
    return folder_ + QLatin1Char('/') + QString::fromStdString(app) + QStringLiteral(".ini");
}

std::string QtSettingsStore::get(const std::string& app, const std::string& section,
                                 const std::string& key, const std::string& fallback) {
    const FileText file = readSmallFile(localPath(fileFor(app)), kIniFileLimit);
    if (file.status != FileText::kRead) return fallback;
    return iniValue(file.text, section + '/' + key).value_or(fallback);
}

bool QtSettingsStore::save(const std::string& app, const std::string& section,
                           const std::string& key, const std::string& value) {
    return saveAll(app, section, {{key, value}});
}

bool QtSettingsStore::saveAll(const std::string& app, const std::string& section,
                              const Values& values) {
    if (!QDir().mkpath(folder_)) return false;
    const std::string path = localPath(fileFor(app));
    const FileText old = readSmallFile(path, kIniFileLimit);
    if (old.status == FileText::kUnreadable) return false;
    return replaceFile(path, iniWithValues(old.text, section, values), calls_);
}

}  // namespace snakes::qt
