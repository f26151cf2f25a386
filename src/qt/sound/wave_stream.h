// The samples of a wave file read through libsndfile a chunk at a time, as
// 16-bit samples, so that playing it never decodes more than it plays.
// Whether a file is played at all, how long it lasts and where its samples
// lie is the core's rule (sound/wave.h); libsndfile only decodes the samples,
// behind a plain header made from what the rule read. It never sees the
// file's own header: a file whose odd chunks send it into a loop can only
// reach the rule, which reads a bounded number of chunks. Used inside the
// sound library only.
#pragma once

#include <sndfile.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "sound/wave.h"

namespace snakes::qt {

class WaveStream {
public:
    // An empty stream: nothing open.
    WaveStream();
    // Opens the samples of a wave file that the rule read as info. Gives an
    // empty stream when the path is no regular file (it is opened without
    // blocking and checked once open) or libsndfile does not take them.
    static WaveStream open(const std::filesystem::path& file, const WaveInfo& info);
    // The same for a wave held in memory; the bytes must outlive the stream.
    static WaveStream openMemory(std::span<const unsigned char> bytes, const WaveInfo& info);

    WaveStream(WaveStream&& other) noexcept;
    WaveStream& operator=(WaveStream&& other) noexcept;
    WaveStream(const WaveStream&) = delete;
    WaveStream& operator=(const WaveStream&) = delete;
    ~WaveStream();

    explicit operator bool() const { return file_ != nullptr; }
    int channels() const { return info_.channels; }
    int sampleRate() const { return info_.samplerate; }
    // The frames libsndfile counts in the samples.
    std::int64_t frames() const { return info_.frames; }

    // Reads up to out.size() / channels() frames of interleaved samples into
    // out and gives how many frames it read: 0 at the end of the data or when
    // the rest cannot be read.
    std::size_t read(std::span<std::int16_t> out);

private:
    struct Source;

    static WaveStream start(std::unique_ptr<Source> source, const WaveInfo& info);
    void close();

    SNDFILE* file_ = nullptr;
    SF_INFO info_{};
    std::unique_ptr<Source> source_;  // the bytes libsndfile reads
};

}  // namespace snakes::qt
