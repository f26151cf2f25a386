// The desktop's "ask for a password" setting of the Linux saver.
//
// It lives in a per-user INI file of ours, desktop.ini in the saver's folder:
// "$XDG_CONFIG_HOME/snakes-ladders/desktop.ini", or
// "~/.config/snakes-ladders/desktop.ini" when XDG_CONFIG_HOME is unset.
// To switch the password on, the file holds these two lines:
//
//   [Control%20Panel]
//   Desktop\ScreenSaveUsePassword=1
//
// (the form of settings/ini_text.h; a hand-written "[Control Panel]" header
// reads the same). Any value whose leading number is not 0 switches it on;
// "0", no file or no such line leaves it off. A line the reader cannot make
// sense of elsewhere in the file does not change what the setting's own line
// says. Only a regular file is read: a named pipe, a device or a folder
// named desktop.ini holds no setting and never blocks the reader.
#pragma once

#include <QString>
#include <optional>
#include <string>

namespace snakes::qt {

// The stored text of "ScreenSaveUsePassword" in desktop.ini of folder (the
// default per-user folder when empty); nothing when the file or the value is
// absent or the file cannot be read.
std::optional<std::string> readPasswordSetting(const QString& configFolder = {});

}  // namespace snakes::qt
