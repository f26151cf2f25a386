// The per-user settings store of the Linux saver: one INI file per
// application name, written and read with QSettings.
//
// File location: <folder>/<app>.ini, where <folder> is
// "$XDG_CONFIG_HOME/snakes-ladders" (or "~/.config/snakes-ladders" when the
// variable is unset) and <app> the store's application name, for example
// "~/.config/snakes-ladders/snakes-ladders.scr.ini". The section is the INI
// group and every value is kept as text:
//
//   [Settings]
//   Board_Color=2
//   Creator=Korin Vey
//   Result%20Time=1
//
// (QSettings writes a space in a key as %20.) Every get() reads the file
// afresh, so a running saver sees at its next game what the options dialog,
// a separate process, saved meanwhile.
#pragma once

#include <QString>
#include <string>

#include "ports.h"

namespace snakes::qt {

class QtSettingsStore final : public snakes::SettingsStore {
public:
    // The store in the default per-user folder.
    QtSettingsStore();
    // The store in the given folder (for tests: a temporary folder).
    explicit QtSettingsStore(QString folder);

    // The stored text, or fallback when the file, the section or the key is
    // absent.
    std::string get(const std::string& app, const std::string& section, const std::string& key,
                    const std::string& fallback) override;
    // Writes the text, creating the folder, the file and the section as
    // needed. Returns false exactly when the file does not hold the text
    // afterwards; lines the reader did not understand (a '#' comment, a
    // byte-order mark, a stray line) do not count as a failure.
    bool save(const std::string& app, const std::string& section, const std::string& key,
              const std::string& value) override;

    // The file that holds the values of app.
    QString fileFor(const std::string& app) const;

private:
    QString folder_;
};

}  // namespace snakes::qt
