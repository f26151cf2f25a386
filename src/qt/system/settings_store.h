// The per-user settings store of the Linux saver: one INI file per
// application name (settings/ini_text.h tells its form).
//
// File location: <folder>/<app>.ini, where <folder> is
// "$XDG_CONFIG_HOME/snakes-ladders" (or "~/.config/snakes-ladders" when the
// variable is unset) and <app> the store's application name, for example
// "~/.config/snakes-ladders/snakes-ladders.scr.ini". The section is the INI
// section and every value is kept as text:
//
//   [Settings]
//   Board_Color=2
//   Creator=Korin Vey
//   Result%20Time=1
//
// Every get() reads the file afresh (its first kIniFileLimit bytes), so a
// running saver sees at its next game what the options dialog, a separate
// process, saved meanwhile. Only a regular file is read: anything else in
// its place (a named pipe, a device, a folder) reads as no file, at once.
// A save replaces the file as one change (settings_file.h): the old file
// stays whole until the new one is complete on the disk.
#pragma once

#include <QString>
#include <string>

#include "ports.h"
#include "system/settings_file.h"

namespace snakes::qt {

class QtSettingsStore final : public snakes::SettingsStore {
public:
    // The store in the default per-user folder.
    QtSettingsStore();
    // The store in the given folder (for tests: a temporary folder), making
    // its system calls through calls.
    explicit QtSettingsStore(QString folder, FileCalls& calls = systemFileCalls());

    // The stored text, or fallback when the file, the section or the key is
    // absent, or the file cannot be read.
    std::string get(const std::string& app, const std::string& section, const std::string& key,
                    const std::string& fallback) override;
    // One value, as saveAll does.
    bool save(const std::string& app, const std::string& section, const std::string& key,
              const std::string& value) override;
    // Writes the values into the file as one change, creating the folder and
    // the file as needed and keeping every other line of the file. Returns
    // false, with the file as it was, when the file could not be replaced or
    // when it exists but cannot be read (it would be lost otherwise).
    bool saveAll(const std::string& app, const std::string& section, const Values& values) override;

    // The file that holds the values of app.
    QString fileFor(const std::string& app) const;

private:
    QString folder_;
    FileCalls& calls_;
};

}  // namespace snakes::qt
