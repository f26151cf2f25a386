// A wave file read through libsndfile a chunk at a time, as 16-bit samples,
// so that playing it never decodes more than it plays. Whether a file is
// played at all, and how long it lasts, is the core's rule (game/wave.h);
// this only decodes. Used inside the sound library only.
#pragma once

#include <sndfile.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace snakes::qt {

class WaveStream {
public:
    // An empty stream: nothing open.
    WaveStream();
    // Opens a wave file. Gives an empty stream when the path is no regular
    // file or libsndfile does not read it as a wave.
    static WaveStream open(const std::filesystem::path& file);
    // Opens a wave held in memory; the bytes must outlive the stream.
    static WaveStream openMemory(std::span<const unsigned char> bytes);

    WaveStream(WaveStream&& other) noexcept;
    WaveStream& operator=(WaveStream&& other) noexcept;
    WaveStream(const WaveStream&) = delete;
    WaveStream& operator=(const WaveStream&) = delete;
    ~WaveStream();

    explicit operator bool() const { return file_ != nullptr; }
    int channels() const { return info_.channels; }
    int sampleRate() const { return info_.samplerate; }
    // The frames the file holds (a header that claims more than the file
    // holds is cut to what is there).
    std::int64_t frames() const { return info_.frames; }

    // Reads up to out.size() / channels() frames of interleaved samples into
    // out and gives how many frames it read: 0 at the end of the data or when
    // the rest cannot be read.
    std::size_t read(std::span<std::int16_t> out);

private:
    struct Memory;

    static WaveStream checked(SNDFILE* file, const SF_INFO& info, std::unique_ptr<Memory> memory);
    void close();

    SNDFILE* file_ = nullptr;
    SF_INFO info_{};
    std::unique_ptr<Memory> memory_;  // the bytes libsndfile reads, for openMemory
};

}  // namespace snakes::qt
