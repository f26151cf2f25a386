// The command line as a screen-saver host or daemon passes it: the switch,
// the trailing window number, a daemon's request, and the whole dispatch.
// Input: the raw command line, then optionally a zero byte and the value of
// XSCREENSAVER_WINDOW.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/start_up.h"
#include "sim/headless_platform.h"

namespace {

class Modes final : public snakes::RunModes {
public:
    int showOptions() override { return 0; }
    int runFullScreen() override { return 0; }
    int runPreview(std::int32_t) override { return 0; }
    int runHosted(const snakes::HostedRequest&) override { return 0; }
};

void check(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t zero = input.find('\0');
    snakes::CommandLine line;
    line.raw = std::string(input.substr(0, zero));
    if (zero != std::string_view::npos) line.envWindow = std::string(input.substr(zero + 1));
    for (std::size_t at = 0; at < line.raw.size();) {
        const std::size_t space = line.raw.find(' ', at);
        const std::size_t end = space == std::string::npos ? line.raw.size() : space;
        if (end > at) line.args.push_back(line.raw.substr(at, end - at));
        at = end + 1;
    }

    // A trailing number is made of the digits at the end of the text and
    // gives them back when written out again.
    if (const auto n = snakes::trailingNumber(line.raw)) {
        check(*n >= 0);
        std::string_view trimmed = line.raw;
        while (!trimmed.empty() && trimmed.back() == ' ') trimmed.remove_suffix(1);
        const std::size_t last = trimmed.find_last_not_of("0123456789");
        std::string_view digits = last == std::string_view::npos ? trimmed : trimmed.substr(last + 1);
        while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
        check(digits == std::to_string(*n));
    }

    const snakes::StartRequest request = snakes::parseStartRequest(line.raw);
    check(request.window == snakes::trailingNumber(line.raw));
    (void)snakes::parseHostedRequest(line.args, line.envWindow);

    snakes::sim::HeadlessDesktop desktop;
    Modes modes;
    (void)snakes::startUp(line, desktop, modes);
    return 0;
}
