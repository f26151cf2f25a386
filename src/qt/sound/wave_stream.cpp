#include "sound/wave_stream.h"

#include "game/wave.h"

#include <algorithm>
#include <cstdio>
#include <system_error>
#include <utility>

namespace snakes::qt {

// A read position in bytes held in memory, for libsndfile's virtual I/O.
struct WaveStream::Memory {
    std::span<const unsigned char> bytes;
    sf_count_t pos = 0;

    static Memory& of(void* user) { return *static_cast<Memory*>(user); }

    static sf_count_t length(void* user) { return static_cast<sf_count_t>(of(user).bytes.size()); }
    static sf_count_t seek(sf_count_t offset, int whence, void* user) {
        Memory& m = of(user);
        sf_count_t base = whence == SEEK_CUR ? m.pos : whence == SEEK_END ? length(user) : 0;
        m.pos = std::clamp<sf_count_t>(base + offset, 0, length(user));
        return m.pos;
    }
    static sf_count_t read(void* out, sf_count_t count, void* user) {
        Memory& m = of(user);
        sf_count_t n = std::clamp<sf_count_t>(count, 0, length(user) - m.pos);
        std::copy_n(m.bytes.data() + m.pos, n, static_cast<unsigned char*>(out));
        m.pos += n;
        return n;
    }
    static sf_count_t write(const void*, sf_count_t, void*) { return 0; }
    static sf_count_t tell(void* user) { return of(user).pos; }
};

WaveStream WaveStream::open(const std::filesystem::path& file) {
    // Only regular files: opening a pipe or a device could block for ever.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return {};
    SF_INFO info{};
    return checked(sf_open(file.c_str(), SFM_READ, &info), info, nullptr);
}

WaveStream WaveStream::openMemory(std::span<const unsigned char> bytes) {
    // libsndfile keeps its own copy of the table.
    SF_VIRTUAL_IO io{&Memory::length, &Memory::seek, &Memory::read, &Memory::write,
                            &Memory::tell};
    auto memory = std::make_unique<Memory>(Memory{bytes});
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, memory.get());
    return checked(file, info, std::move(memory));
}

WaveStream WaveStream::checked(SNDFILE* file, const SF_INFO& info, std::unique_ptr<Memory> memory) {
    WaveStream stream;
    stream.file_ = file;
    stream.info_ = info;
    stream.memory_ = std::move(memory);
    if (!file) return stream;
    const int type = info.format & SF_FORMAT_TYPEMASK;
    const bool wave = type == SF_FORMAT_WAV || type == SF_FORMAT_WAVEX;
    if (!wave || info.channels < 1 || info.channels > kWaveMaxChannels ||
        info.samplerate < kWaveMinRate || info.samplerate > kWaveMaxRate || info.frames < 0) {
        stream.close();
        return stream;
    }
    // Floating-point data beyond full scale saturates rather than wraps.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    return stream;
}

WaveStream::WaveStream() = default;

WaveStream::WaveStream(WaveStream&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)),
      info_(other.info_),
      memory_(std::move(other.memory_)) {}

WaveStream& WaveStream::operator=(WaveStream&& other) noexcept {
    if (this != &other) {
        close();
        file_ = std::exchange(other.file_, nullptr);
        info_ = other.info_;
        memory_ = std::move(other.memory_);
    }
    return *this;
}

WaveStream::~WaveStream() { close(); }

void WaveStream::close() {
    if (file_) sf_close(file_);
    file_ = nullptr;
    memory_.reset();
}

std::size_t WaveStream::read(std::span<std::int16_t> out) {
    if (!file_) return 0;
    const auto frames = static_cast<sf_count_t>(out.size() / static_cast<std::size_t>(info_.channels));
    if (frames == 0) return 0;
    const sf_count_t n = sf_readf_short(file_, out.data(), frames);
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

}  // namespace snakes::qt
