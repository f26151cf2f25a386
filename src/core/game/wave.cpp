#include "game/wave.h"

#include <array>
#include <fstream>

namespace snakes {

namespace {

std::uint32_t le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

bool readExact(std::istream& in, unsigned char* buf, std::size_t n) {
    in.read(reinterpret_cast<char*>(buf), static_cast<std::streamsize>(n));
    return static_cast<std::size_t>(in.gcount()) == n;
}

}  // namespace

int WaveInfo::durationMs() const {
    if (byteRate == 0) return 0;
    return static_cast<int>((static_cast<std::uint64_t>(dataBytes) * 1000 + byteRate - 1) / byteRate);
}

std::optional<WaveInfo> readWaveInfo(std::istream& in) {
    std::array<unsigned char, 12> riff{};
    if (!readExact(in, riff.data(), riff.size())) return std::nullopt;
    if (std::string_view(reinterpret_cast<char*>(riff.data()), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<char*>(riff.data() + 8), 4) != "WAVE")
        return std::nullopt;

    WaveInfo info;
    bool haveFormat = false;
    // A wave file has a handful of chunks; a long run of them is not one.
    for (int chunks = 0; chunks < 64; ++chunks) {
        std::array<unsigned char, 8> head{};
        if (!readExact(in, head.data(), head.size())) return std::nullopt;
        std::string_view id(reinterpret_cast<char*>(head.data()), 4);
        std::uint32_t size = le32(head.data() + 4);
        if (id == "fmt ") {
            if (size < 16) return std::nullopt;
            std::array<unsigned char, 16> fmt{};
            if (!readExact(in, fmt.data(), fmt.size())) return std::nullopt;
            info.formatTag = le16(fmt.data());
            info.channels = le16(fmt.data() + 2);
            info.sampleRate = static_cast<int>(le32(fmt.data() + 4));
            info.byteRate = le32(fmt.data() + 8);
            info.bitsPerSample = le16(fmt.data() + 14);
            if (info.channels == 0 || info.sampleRate <= 0 || info.byteRate == 0)
                return std::nullopt;
            haveFormat = true;
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (id == "data") {
            if (!haveFormat) return std::nullopt;
            // A truncated file plays only what it holds.
            auto here = in.tellg();
            in.seekg(0, std::ios::end);
            auto end = in.tellg();
            if (here >= 0 && end >= here && static_cast<std::uint64_t>(end - here) < size)
                size = static_cast<std::uint32_t>(end - here);
            info.dataBytes = size;
            return info;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
        if (!in) return std::nullopt;
    }
    return std::nullopt;
}

std::optional<WaveInfo> readWaveInfo(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return readWaveInfo(in);
}

}  // namespace snakes
