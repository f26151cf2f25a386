// Where the saver keeps its per-user files. Shared by the settings store and
// the desktop settings.
#pragma once

#include <QString>

namespace snakes::qt {

// The per-user folder of the saver's files: "$XDG_CONFIG_HOME/snakes-ladders"
// when that variable holds an absolute path, else "~/.config/snakes-ladders".
QString defaultConfigFolder();

}  // namespace snakes::qt
