// Reading the header of a wave file: enough to know its format and length
// without decoding it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>

namespace snakes {

struct WaveInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    int formatTag = 0;  // 1 = PCM
    std::uint32_t dataBytes = 0;
    std::uint32_t byteRate = 0;

    // Playing time, rounded up to whole milliseconds.
    int durationMs() const;
};

// Reads the RIFF chunks up to the data chunk. Anything that is not a
// well-formed wave file (short, wrong tags, no format or data chunk, zero
// rates) gives nothing.
std::optional<WaveInfo> readWaveInfo(std::istream& in);
std::optional<WaveInfo> readWaveInfo(const std::filesystem::path& file);

}  // namespace snakes
