// A plain-text log of what the saver asked of the desktop (cursor, running
// flag, password checks, windows), one line per event, for the end-to-end
// tests and for anyone wondering what the saver did. Written only when the
// SNAKES_LADDERS_LOG variable names a file.
#pragma once

#include <string_view>

namespace snakes::win32 {

void logEvent(std::string_view line);

}  // namespace snakes::win32
