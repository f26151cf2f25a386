// Libraries the saver loads by name (the classic password check, the
// change-password request) come from the system folder and nowhere else: a
// file of the same name beside the saver, in the current folder or on PATH
// is never loaded, so it can neither decide the password check nor run
// inside the saver.
#pragma once

#include <windows.h>

namespace snakes::win32 {

// Narrows every later load by name in this process, the system's own
// libraries' included, to the system folder. Called first thing in main;
// a system without the call (Windows 7 before its 2011 update) keeps its
// default order, and loadSystemLibrary below still names the system folder
// itself.
void restrictLibrarySearchToSystemFolder();

// The library `name` (a bare file name, "password.cpl") from the system
// folder, or null when it is not there.
HMODULE loadSystemLibrary(const wchar_t* name);

}  // namespace snakes::win32
