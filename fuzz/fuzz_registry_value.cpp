// The registry text rule and reading a text as a number. Input: four bytes
// of type, four bytes of the size the query reported, then the bytes it
// wrote; any shorter input stands for a failed query. The reading as a
// number also gets the raw input.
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
