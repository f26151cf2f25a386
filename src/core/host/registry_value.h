// How the desktop's password setting is read on every platform: the text a
// registry query turns into, and the reading of that text as a number. Also
// how a setting the Windows saver stored in the registry reads as text.
//
// The Windows front end only makes the registry calls (open, query into a
// buffer of kRegistryBufferSize bytes, close) and hands what the query gave
// to registryValueText; every platform then reads the text with readAsNumber
// and asks for a password when the number is not 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace snakes {

// The size of the buffer a registry query is given, filled with spaces
// before the query writes into it.
inline constexpr std::size_t kRegistryBufferSize = 2048;

// The registry's type of a 32-bit number (REG_DWORD).
inline constexpr std::uint32_t kRegistryDword = 4;

// The text of a value that cannot be read.
inline constexpr std::string_view kRegistryNotFound = "Not Found";

// What a successful registry query returned.
struct RegistryQuery {
    std::uint32_t type = 0;
    // The bytes the query wrote at the start of the buffer. Bytes of the
    // buffer beyond these count as the spaces it was filled with.
    std::span<const unsigned char> bytes;
    // The size in bytes the query reported.
    std::uint32_t size = 0;
};

// The text a stored value reads as:
// - a failed query (nothing) gives "Not Found";
// - a 32-bit number (b1 + 256 b2 + 65536 b3 + 16777216 b4, from the first
//   four bytes of the buffer) is written in decimal with at least three
//   digits, "001" for 1;
// - then, for every type, the text is the first size - 1 characters (of the
//   number's text, or of the buffer's bytes): a text value loses its closing
//   zero byte, a number keeps its first three digits.
// A size of 0 (no characters to keep) or one larger than the buffer (the
// query could not have filled it) gives "Not Found".
std::string registryValueText(const std::optional<RegistryQuery>& query);

// The registry's types of a text (REG_SZ) and of a text naming variables
// (REG_EXPAND_SZ).
inline constexpr std::uint32_t kRegistryText = 1;
inline constexpr std::uint32_t kRegistryExpandText = 2;

// A stored setting as the Windows store reads it: the bytes a wide registry
// query returned for a value of the given type. A text (REG_SZ or
// REG_EXPAND_SZ) is UTF-16 in little-endian order; it reads as UTF-8, with
// its closing zeros dropped (a text need not have one), a half of a UTF-16
// pair that stands alone read as U+FFFD and an odd last byte ignored. A
// value of any other type is no setting this saver wrote: nothing.
std::optional<std::string> registrySettingText(std::uint32_t type, std::span<const unsigned char> bytes);

// Reads text as a number: skips leading blanks (space, tab, line breaks,
// vertical tab, form feed), then takes the longest leading run that forms a
// decimal number -- an optional sign, digits with an optional fraction (at
// least one digit before or after the point), and an optional exponent
// ("e" or "E", an optional sign, digits) -- and gives 0 when there is none.
// So "001" reads 1, " 1" reads 1, "1e3" reads 1000, "-1" reads -1, "1e"
// reads 1, and "0x1", "abc", "" and "Not Found" read 0. There is no
// hexadecimal, no "inf" or "nan" and no blank between sign and digits. A
// number too large for a double reads as an infinity of its sign; one too
// small reads 0.
double readAsNumber(std::string_view text);

}  // namespace snakes
