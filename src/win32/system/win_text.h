// Text between the core (UTF-8) and Windows (UTF-16, or the ANSI code page
// for the narrow calls).
#pragma once

#include <string>
#include <string_view>

namespace snakes::win32 {

std::wstring widen(std::string_view utf8);
std::string narrowUtf8(std::wstring_view wide);
// The ANSI code page form of a UTF-8 text; characters it lacks become "?".
std::string toAnsi(std::string_view utf8);
std::string fromAnsi(std::string_view ansi);

}  // namespace snakes::win32
