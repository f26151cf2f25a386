// Where the saver keeps its per-user files, and how a stored INI value reads
// as text. Shared by the settings store and the desktop settings.
#pragma once

#include <QString>
#include <QVariant>
#include <string>

namespace snakes::qt {

// The per-user folder of the saver's files: "$XDG_CONFIG_HOME/snakes-ladders"
// when that variable holds an absolute path, else "~/.config/snakes-ladders".
QString defaultConfigFolder();

// A stored value as text (UTF-8). A value written by hand with unquoted commas
// reads as a list in INI files; its items are joined again with ", ".
std::string storedText(const QVariant& value);

}  // namespace snakes::qt
