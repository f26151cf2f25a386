// Wave files as the sound players read them: the core's rule for whether a
// wave plays and how long it lasts, then, for what the rule accepts, the
// decoding the Linux saver streams to the device (libsndfile, through
// WaveStream), chunk by chunk as the player reads it.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <span>
#include <string>
#include <vector>

#include "sound/wave.h"
#include "sound/wave_stream.h"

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
    check(info->dataOffset + info->dataBytes <= size);
    check(info->frames() >= 0 && info->frames() * info->blockAlign <= static_cast<std::int64_t>(size));
    check(info->playedFrames() >= 0 && info->playedFrames() <= info->frames());
    const int ms = info->durationMs();
    check(ms >= 0 && ms <= snakes::kLongestCueMs);
    check(info->durationMs(info->frames() + 1) >= info->durationMs(info->frames()));

    // The decoding, as the player drives it: only when the decoder reads the
    // wave as the rule did, and never more frames than asked for.
    auto wave = snakes::qt::WaveStream::openMemory(std::span<const unsigned char>(data, size), *info);
    if (!wave || wave.channels() != info->channels || wave.sampleRate() != info->sampleRate) return 0;
    constexpr std::size_t kChunkFrames = 1024;
    std::vector<std::int16_t> chunk(kChunkFrames * static_cast<std::size_t>(wave.channels()));
    std::int64_t read = 0;
    while (read < info->playedFrames()) {
        const auto want = static_cast<std::size_t>(
            std::min<std::int64_t>(info->playedFrames() - read, static_cast<std::int64_t>(kChunkFrames)));
        const std::size_t got =
            wave.read(std::span<std::int16_t>(chunk.data(), want * static_cast<std::size_t>(wave.channels())));
        check(got <= want);
        if (got == 0) break;
        read += static_cast<std::int64_t>(got);
    }
    return 0;
}
