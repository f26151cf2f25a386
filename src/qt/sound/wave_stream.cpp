#include "sound/wave_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>

namespace snakes::qt {

namespace {

std::string le(std::uint64_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
    return out;
}

// A plain RIFF wave header for the samples the rule read: integer PCM or
// floating point, the format's channels, rate and sample size.
std::string plainHeader(const WaveInfo& info) {
    const std::uint32_t riffSize =
        static_cast<std::uint32_t>(std::min<std::uint64_t>(36ull + info.dataBytes, 0xFFFFFFFFull));
    return "RIFF" + le(riffSize, 4) + "WAVE" + "fmt " + le(16, 4) + le(info.formatTag, 2) +
           le(info.channels, 2) + le(info.sampleRate, 4) +
           le(static_cast<std::uint64_t>(info.sampleRate) * info.blockAlign, 4) + le(info.blockAlign, 2) +
           le(info.bitsPerSample, 2) + "data" + le(info.dataBytes, 4);
}

}  // namespace

// What libsndfile's virtual I/O reads: the plain header, then the samples,
// from a file (at their offset in it) or from memory.
struct WaveStream::Source {
    std::string header;
    int fd = -1;
    std::span<const unsigned char> memory;  // the whole wave, when not a file
    std::uint64_t dataOffset = 0;
    std::uint64_t dataBytes = 0;
    sf_count_t pos = 0;

    ~Source() {
        if (fd >= 0) ::close(fd);
    }

    static Source& of(void* user) { return *static_cast<Source*>(user); }

    static sf_count_t length(void* user) {
        const Source& s = of(user);
        return static_cast<sf_count_t>(s.header.size() + s.dataBytes);
    }
    static sf_count_t seek(sf_count_t offset, int whence, void* user) {
        Source& s = of(user);
        const sf_count_t base = whence == SEEK_CUR ? s.pos : whence == SEEK_END ? length(user) : 0;
        s.pos = std::clamp<sf_count_t>(base + offset, 0, length(user));
        return s.pos;
    }
    static sf_count_t read(void* out, sf_count_t count, void* user) {
        Source& s = of(user);
        auto* to = static_cast<unsigned char*>(out);
        sf_count_t done = 0;
        count = std::clamp<sf_count_t>(count, 0, length(user) - s.pos);
        const auto headerSize = static_cast<sf_count_t>(s.header.size());
        if (s.pos < headerSize) {
            const sf_count_t n = std::min(count, headerSize - s.pos);
            std::copy_n(s.header.data() + s.pos, n, to);
            done = n;
        }
        if (done < count) {
            const auto at = static_cast<std::uint64_t>(s.pos + done - headerSize) + s.dataOffset;
            const auto want = static_cast<std::size_t>(count - done);
            done += s.readSamples(at, to + done, want);
        }
        s.pos += done;
        return done;
    }
    static sf_count_t write(const void*, sf_count_t, void*) { return 0; }
    static sf_count_t tell(void* user) { return of(user).pos; }

    // Samples from `at` in the wave; fewer than asked for when it ends
    // sooner (a file cut short since the rule read it).
    sf_count_t readSamples(std::uint64_t at, unsigned char* to, std::size_t want) const {
        if (fd < 0) {
            if (at >= memory.size()) return 0;
            const std::size_t n = std::min<std::size_t>(want, memory.size() - at);
            std::copy_n(memory.data() + at, n, to);
            return static_cast<sf_count_t>(n);
        }
        std::size_t done = 0;
        while (done < want) {
            const ssize_t n = ::pread(fd, to + done, want - done, static_cast<off_t>(at + done));
            if (n > 0) {
                done += static_cast<std::size_t>(n);
            } else if (n == 0 || errno != EINTR) {
                break;
            }
        }
        return static_cast<sf_count_t>(done);
    }
};

WaveStream WaveStream::open(const std::filesystem::path& file, const WaveInfo& info) {
    // Only a regular file: opening a pipe or a device could block for ever.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return {};
    auto source = std::make_unique<Source>();
    source->fd = fd;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return {};
    return start(std::move(source), info);
}

WaveStream WaveStream::openMemory(std::span<const unsigned char> bytes, const WaveInfo& info) {
    auto source = std::make_unique<Source>();
    source->memory = bytes;
    return start(std::move(source), info);
}

WaveStream WaveStream::start(std::unique_ptr<Source> source, const WaveInfo& info) {
    source->header = plainHeader(info);
    source->dataOffset = info.dataOffset;
    source->dataBytes = info.dataBytes;
    // libsndfile keeps its own copy of the table.
    SF_VIRTUAL_IO io{&Source::length, &Source::seek, &Source::read, &Source::write, &Source::tell};
    WaveStream stream;
    stream.file_ = sf_open_virtual(&io, SFM_READ, &stream.info_, source.get());
    stream.source_ = std::move(source);
    if (!stream.file_) return stream;
    const SF_INFO& got = stream.info_;
    if (got.channels != info.channels || got.samplerate != info.sampleRate || got.frames < 0) {
        stream.close();
        return stream;
    }
    // Floating-point data beyond full scale saturates rather than wraps.
    sf_command(stream.file_, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    return stream;
}

WaveStream::WaveStream() = default;

WaveStream::WaveStream(WaveStream&& other) noexcept
    : file_(std::exchange(other.file_, nullptr)),
      info_(other.info_),
      source_(std::move(other.source_)) {}

WaveStream& WaveStream::operator=(WaveStream&& other) noexcept {
    if (this != &other) {
        close();
        file_ = std::exchange(other.file_, nullptr);
        info_ = other.info_;
        source_ = std::move(other.source_);
    }
    return *this;
}

WaveStream::~WaveStream() { close(); }

void WaveStream::close() {
    if (file_) sf_close(file_);
    file_ = nullptr;
    source_.reset();
}

std::size_t WaveStream::read(std::span<std::int16_t> out) {
    if (!file_) return 0;
    const auto frames = static_cast<sf_count_t>(out.size() / static_cast<std::size_t>(info_.channels));
    if (frames == 0) return 0;
    const sf_count_t n = sf_readf_short(file_, out.data(), frames);
    return n > 0 ? static_cast<std::size_t>(n) : 0;
}

}  // namespace snakes::qt
