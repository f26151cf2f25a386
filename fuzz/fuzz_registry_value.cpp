// The registry text rule and reading a text as a number. Input: four bytes
// of type, four bytes of the size the query reported, then the bytes it
// wrote; any shorter input stands for a failed query. The reading as a
// number also gets the raw input. The Windows store's reading of a stored
// setting (UTF-16 to UTF-8) gets the type and the bytes after it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/registry_value.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

std::uint32_t le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// Whether text is well-formed UTF-8 of characters outside the surrogates;
// gives their number.
std::optional<std::size_t> utf8Characters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xC2 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                                 : lead >= 0xF0 && lead < 0xF5 ? 4 : 0;
        if (length == 0 || i + length > text.size()) return std::nullopt;
        std::uint32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            c = c << 6 | (next & 0x3F);
        }
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < least[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        i += length;
    }
    return count;
}

void checkStoredSetting(std::uint32_t type, std::span<const unsigned char> bytes) {
    const auto text = snakes::registrySettingText(type, bytes);
    if (type != snakes::kRegistryText && type != snakes::kRegistryExpandText) {
        check(!text);
        return;
    }
    check(text.has_value());
    // One character for each UTF-16 unit before the closing zeros, a pair
    // making one.
    std::size_t units = bytes.size() / 2;
    auto unit = [&](std::size_t i) { return bytes[2 * i] | bytes[2 * i + 1] << 8; };
    while (units > 0 && unit(units - 1) == 0) --units;
    std::size_t pairs = 0;
    for (std::size_t i = 0; i + 1 < units; ++i)
        if (unit(i) >= 0xD800 && unit(i) <= 0xDBFF && unit(i + 1) >= 0xDC00 && unit(i + 1) <= 0xDFFF) {
            ++pairs;
            ++i;
        }
    check(utf8Characters(*text) == units - pairs);
    check(text->empty() || text->back() != '\0');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    check(!std::isnan(snakes::readAsNumber(std::string_view(reinterpret_cast<const char*>(data), size))));

    std::optional<snakes::RegistryQuery> query;
    if (size >= 8) {
        // Sizes around the buffer's matter most; keep them near it.
        const std::uint32_t reported = le32(data + 4) % (snakes::kRegistryBufferSize + 16);
        query = snakes::RegistryQuery{le32(data), std::span<const unsigned char>(data + 8, size - 8),
                                      reported};
    }
    if (size >= 4) checkStoredSetting(le32(data) % 4, std::span<const unsigned char>(data + 4, size - 4));

    const std::string text = snakes::registryValueText(query);
    check(text.size() < snakes::kRegistryBufferSize);
    if (text == snakes::kRegistryNotFound) {
        check(snakes::readAsNumber(text) == 0);
    } else if (query->type == snakes::kRegistryDword) {
        // Digits only; a reported size of 1 keeps none of them.
        check(text.find_first_not_of("0123456789") == std::string::npos);
        check(text.size() <= query->size - 1);
    } else {
        check(text.size() + 1 == query->size);
    }
    check(!std::isnan(snakes::readAsNumber(text)));
    return 0;
}
