// Asking the system to change the user's password. On Linux the saver's
// password is the login password, so this opens the desktop's own account
// settings where there are any, else `passwd` in a terminal. This program
// never sees the password.
#pragma once

#include <QString>

namespace snakes::qt {

// Starts the tool and returns a description of what was opened, or an empty
// string when no tool could be started.
QString requestPasswordChange();

}  // namespace snakes::qt
