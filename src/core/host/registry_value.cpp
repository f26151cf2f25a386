#include "host/registry_value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <system_error>

namespace snakes {

std::string registryValueText(const std::optional<RegistryQuery>& query) {
    if (!query || query->size == 0 || query->size > kRegistryBufferSize)
        return std::string(kRegistryNotFound);
    const std::size_t keep = query->size - 1;

    // The buffer as the query left it: its bytes, then the spaces it was
    // filled with.
    auto byteAt = [&](std::size_t i) -> unsigned char {
        return i < query->bytes.size() ? query->bytes[i] : static_cast<unsigned char>(' ');
    };
    if (query->type == kRegistryDword) {
        const std::uint32_t number = static_cast<std::uint32_t>(byteAt(0)) |
                                     static_cast<std::uint32_t>(byteAt(1)) << 8 |
                                     static_cast<std::uint32_t>(byteAt(2)) << 16 |
                                     static_cast<std::uint32_t>(byteAt(3)) << 24;
        std::string digits = std::to_string(number);
        if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
        return digits.substr(0, std::min(keep, digits.size()));
    }
    std::string text(keep, ' ');
    for (std::size_t i = 0; i < keep; ++i) text[i] = static_cast<char>(byteAt(i));
    return text;
}

std::optional<std::string> registrySettingText(std::uint32_t type, std::span<const unsigned char> bytes) {
    if (type != kRegistryText && type != kRegistryExpandText) return std::nullopt;
    std::size_t units = bytes.size() / 2;
    auto unit = [&](std::size_t i) -> std::uint32_t { return bytes[2 * i] | bytes[2 * i + 1] << 8; };
    while (units > 0 && unit(units - 1) == 0) --units;

    std::string text;
    text.reserve(units * 3);
    for (std::size_t i = 0; i < units; ++i) {
        std::uint32_t c = unit(i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 1) - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else if (c < 0x800) {
            text += static_cast<char>(0xC0 | c >> 6);
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            text += static_cast<char>(0xE0 | c >> 12);
            text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | c >> 18);
            text += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            text += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return text;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

double readAsNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    const std::size_t start = i;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;

    // The mantissa: digits, a point, digits; at least one digit in all.
    const std::size_t intStart = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    const std::size_t intEnd = i;
    std::size_t fracStart = i, fracEnd = i;
    if (i < text.size() && text[i] == '.') {
        fracStart = fracEnd = i + 1;
        while (fracEnd < text.size() && isDigit(text[fracEnd])) ++fracEnd;
    }
    if (intEnd == intStart && fracEnd == fracStart) return 0.0;
    std::size_t end = fracEnd > fracStart || fracStart > intEnd ? fracEnd : intEnd;

    // The exponent counts only when digits follow it.
    long long exponent = 0;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t j = end + 1;
        const bool expNegative = j < text.size() && text[j] == '-';
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t expDigits = j;
        while (j < text.size() && isDigit(text[j])) {
            exponent = std::min<long long>(exponent * 10 + (text[j] - '0'), 1'000'000'000);
            ++j;
        }
        if (j > expDigits) {
            end = j;
            if (expNegative) exponent = -exponent;
        }
    }

    // The run is a decimal literal that from_chars reads, once without a
    // leading plus; from_chars does not depend on the locale.
    std::size_t from = start;
    if (text[from] == '+') ++from;
    double value = 0.0;
    const std::errc ec = std::from_chars(text.data() + from, text.data() + end, value,
                                         std::chars_format::general)
                             .ec;
    if (ec == std::errc{}) return value;
    if (ec != std::errc::result_out_of_range) return 0.0;

    // Out of a double's range: too large or too small. The position of the
    // first significant digit, moved by the exponent, tells which.
    long long order = 0;
    std::size_t firstSignificant = intStart;
    while (firstSignificant < intEnd && text[firstSignificant] == '0') ++firstSignificant;
    if (firstSignificant < intEnd) {
        order = static_cast<long long>(intEnd - firstSignificant);
    } else {
        std::size_t k = fracStart;
        while (k < fracEnd && text[k] == '0') ++k;
        if (k == fracEnd) return 0.0;  // every digit is zero
        order = -static_cast<long long>(k - fracStart);
    }
    if (order + exponent > 0)
        return negative ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
    return negative ? -0.0 : 0.0;
}

}  // namespace snakes
