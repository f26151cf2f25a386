#include "sound/wave.h"

#include <algorithm>
#include <array>
#include <climits>
#include <fstream>
#include <string_view>
#include <system_error>

namespace snakes {

namespace {

constexpr int kPcm = 1;
constexpr int kFloat = 3;
constexpr int kExtensible = 0xFFFE;
constexpr int kMostChunks = 64;

std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
int le16(const unsigned char* p) { return p[0] | p[1] << 8; }

bool readExact(std::istream& in, unsigned char* buf, std::size_t n) {
    in.read(reinterpret_cast<char*>(buf), static_cast<std::streamsize>(n));
    return static_cast<std::size_t>(in.gcount()) == n;
}

// Moves on by `bytes`; false when the stream cannot.
bool skip(std::istream& in, std::uint64_t bytes) {
    if (bytes == 0) return true;
    in.seekg(static_cast<std::streamoff>(bytes), std::ios::cur);
    return static_cast<bool>(in);
}

// The GUID of an extensible format's sub-format, after its first two bytes
// (which hold the plain format tag).
constexpr std::array<unsigned char, 14> kSubFormatTail{0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                       0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Reads a "fmt " chunk's body of `size` bytes into info; false when it is no
// format we play.
bool readFormat(std::istream& in, std::uint32_t size, WaveInfo& info) {
    if (size < 16) return false;
    std::array<unsigned char, 40> fmt{};
    const std::uint32_t have = std::min<std::uint32_t>(size, fmt.size());
    if (!readExact(in, fmt.data(), have)) return false;
    if (!skip(in, static_cast<std::uint64_t>(size - have) + (size & 1))) return false;

    int tag = le16(fmt.data());
    info.channels = le16(fmt.data() + 2);
    const std::uint32_t rate = le32(fmt.data() + 4);
    info.byteRate = le32(fmt.data() + 8);
    info.blockAlign = le16(fmt.data() + 12);
    info.bitsPerSample = le16(fmt.data() + 14);
    if (tag == kExtensible) {
        // cbSize, valid bits, channel mask, then the sub-format GUID.
        if (have < 40 || le16(fmt.data() + 16) < 22) return false;
        if (!std::equal(kSubFormatTail.begin(), kSubFormatTail.end(), fmt.data() + 26)) return false;
        tag = le16(fmt.data() + 24);
    }
    info.formatTag = tag;
    const int bits = info.bitsPerSample;
    const bool pcm = tag == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    const bool real = tag == kFloat && (bits == 32 || bits == 64);
    if (!pcm && !real) return false;
    if (info.channels < 1 || info.channels > kWaveMaxChannels) return false;
    if (rate < static_cast<std::uint32_t>(kWaveMinRate) || rate > static_cast<std::uint32_t>(kWaveMaxRate))
        return false;
    info.sampleRate = static_cast<int>(rate);
    return info.blockAlign == info.channels * bits / 8;
}

}  // namespace

std::int64_t WaveInfo::frames() const {
    return blockAlign > 0 ? static_cast<std::int64_t>(dataBytes / static_cast<std::uint32_t>(blockAlign)) : 0;
}

std::int64_t WaveInfo::playedFrames() const {
    const std::int64_t ceiling = std::int64_t{kLongestCueMs} * sampleRate / 1000;
    return std::min(frames(), ceiling);
}

int WaveInfo::durationMs(std::int64_t frameCount) const {
    if (sampleRate <= 0 || frameCount <= 0) return 0;
    // 2^40 frames last longer than INT_MAX ms at any rate we play, and
    // 2^40 * 1000 does not overflow.
    const std::int64_t n = std::min<std::int64_t>(frameCount, std::int64_t{1} << 40);
    const std::int64_t ms = (n * 1000 + sampleRate - 1) / sampleRate;
    return static_cast<int>(std::min<std::int64_t>(ms, INT_MAX));
}

std::optional<WaveInfo> readWaveInfo(std::istream& in) {
    std::array<unsigned char, 12> riff{};
    if (!readExact(in, riff.data(), riff.size())) return std::nullopt;
    if (std::string_view(reinterpret_cast<char*>(riff.data()), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<char*>(riff.data() + 8), 4) != "WAVE")
        return std::nullopt;

    WaveInfo info;
    bool haveFormat = false;
    for (int chunks = 0; chunks < kMostChunks; ++chunks) {
        std::array<unsigned char, 8> head{};
        if (!readExact(in, head.data(), head.size())) return std::nullopt;
        const std::string_view id(reinterpret_cast<char*>(head.data()), 4);
        std::uint32_t size = le32(head.data() + 4);
        if (id == "fmt ") {
            if (haveFormat || !readFormat(in, size, info)) return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return std::nullopt;
            // A truncated file plays only what it holds.
            const auto here = in.tellg();
            in.seekg(0, std::ios::end);
            const auto end = in.tellg();
            if (here < 0 || end < here) return std::nullopt;
            const auto held = static_cast<std::uint64_t>(end - here);
            info.dataBytes = static_cast<std::uint32_t>(std::min<std::uint64_t>(size, held));
            info.dataOffset = static_cast<std::uint64_t>(here);
            return info;
        } else if (!skip(in, static_cast<std::uint64_t>(size) + (size & 1))) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<WaveInfo> readWaveInfo(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return readWaveInfo(in);
}

}  // namespace snakes
