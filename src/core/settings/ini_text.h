// The text of an INI file, as the Linux saver keeps its settings
// (<app>.ini) and reads the desktop's password setting (desktop.ini). The
// form is the one Qt's QSettings writes, so files written by earlier versions
// and by hand read as before:
//
//   [Settings]
//   Board_Color=2
//   Creator=Korin Vey
//   Result%20Time=1
//
//   [Control%20Panel]
//   Desktop\ScreenSaveUsePassword=1
//
// Reading:
// - A value is named by its path: the section, a slash, the key
//   ("Settings/Result Time", "Control Panel/Desktop/ScreenSaveUsePassword").
//   Sections and keys are read with %XX (a byte) and %UXXXX (a character)
//   decoded and a backslash read as a slash; case counts.
// - Lines are trimmed; blank lines, lines starting with ';' or '#', a
//   section line without its ']' and a line without '=' are passed over and
//   change nothing else. A UTF-8 byte-order mark at the start is ignored.
//   When a path is set twice, the later line counts.
// - A value is trimmed; text between double quotes is kept as it stands; a
//   ';' outside quotes starts a comment; commas outside quotes separate
//   items, which read joined by ", "; backslash escapes (\n, \t, \", \\,
//   \xHHHH, \ooo and the like) read as what they stand for; a leading "@@"
//   reads as "@" and "@String(...)" as its inside.
//
// Writing keeps every line of the file as it was except those that set the
// values written, which are put, in the order given, right after the first
// line of their section (or in a new section at the end). A value written
// reads back exactly, whatever bytes it holds.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace snakes {

// The most bytes of a settings file the saver reads; the rest of a longer
// file is ignored (and dropped when the file is saved again). Settings files
// hold well under a kilobyte.
inline constexpr std::size_t kIniFileLimit = 64 * 1024;

// The value stored under path in text, or nothing when no line sets it.
std::optional<std::string> iniValue(std::string_view text, std::string_view path);

// text with the given keys of section set to the given values (key, text).
std::string iniWithValues(std::string_view text, std::string_view section,
                          std::span<const std::pair<std::string, std::string>> values);

}  // namespace snakes
