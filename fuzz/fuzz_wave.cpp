// Wave files as the sound players read them: the core's rule for whether a
// wave plays and how long it lasts.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "game/wave.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const auto info = snakes::readWaveInfo(in);
    if (!info) return 0;
    // What the rule accepts is always something a player can play.
    check(info->channels >= 1 && info->channels <= snakes::kWaveMaxChannels);
    check(info->sampleRate >= snakes::kWaveMinRate && info->sampleRate <= snakes::kWaveMaxRate);
    check(info->blockAlign == info->channels * info->bitsPerSample / 8);
    check(info->dataBytes <= size);
    check(info->frames() >= 0 && info->frames() * info->blockAlign <= static_cast<std::int64_t>(size));
    const int ms = info->durationMs();
    check(ms >= 0 && ms <= INT_MAX);
    check(info->durationMs(info->frames() + 1) >= ms);
    return 0;
}
