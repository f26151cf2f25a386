// The one rule for wave files: whether a file is a wave we play and how long
// it lasts. Every sound player (the Linux saver's and the simulator's) asks
// here, so that they agree on every file, broken ones included. Only the
// header is read; the samples are never decoded here.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <optional>

namespace snakes {

// What a wave must be to be played. Anything else sounds the default cue.
inline constexpr int kWaveMaxChannels = 32;
inline constexpr int kWaveMinRate = 1000;    // frames per second
inline constexpr int kWaveMaxRate = 768000;
// The longest a cue plays and is waited for; a longer wave plays its first
// kLongestCueMs only. Every cue we ship lasts under a second: the ceiling
// keeps a wave that would play for hours (while input waits for the move to
// finish) from holding the run.
inline constexpr int kLongestCueMs = 10'000;

struct WaveInfo {
    int formatTag = 0;      // 1 integer PCM, 3 floating point (also when extensible)
    int channels = 0;
    int sampleRate = 0;     // frames per second
    int bitsPerSample = 0;
    int blockAlign = 0;     // bytes per frame: channels * bitsPerSample / 8
    std::uint32_t byteRate = 0;   // as the header says; the length does not use it
    std::uint32_t dataBytes = 0;  // the samples the file holds
    std::uint64_t dataOffset = 0;  // where they start in the file

    // Whole frames the file holds.
    std::int64_t frames() const;
    // The frames a cue plays: all of them, or those of its first
    // kLongestCueMs.
    std::int64_t playedFrames() const;
    // How long a number of frames plays, rounded up to whole milliseconds
    // and capped at INT_MAX (24 days).
    int durationMs(std::int64_t frameCount) const;
    // How long the wave plays as a cue: at most kLongestCueMs.
    int durationMs() const { return durationMs(playedFrames()); }
};

// Reads a wave's header and gives it when the wave is one we play:
// - a RIFF "WAVE" file whose "fmt " chunk comes before its "data" chunk;
// - integer PCM of 8, 16, 24 or 32 bits, or floating point of 32 or 64 bits,
//   plain or in the extensible format;
// - 1 to kWaveMaxChannels channels, kWaveMinRate to kWaveMaxRate frames a
//   second, and a block align of exactly channels * bits / 8.
// The length comes from the data chunk and the sample rate, never from the
// header's byte rate; a data chunk that claims more than the file holds
// counts only what is there. Short files, wrong tags, a missing chunk, more
// than 64 chunks before the data, and every other format give nothing.
std::optional<WaveInfo> readWaveInfo(std::istream& in);

// The same for a file. Only a regular file is opened: a named pipe, a device
// or a folder gives nothing at once (opening them could block for ever).
std::optional<WaveInfo> readWaveInfo(const std::filesystem::path& file);

}  // namespace snakes
