#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "sound/wave.h"

namespace snakes {
namespace {

namespace fs = std::filesystem;

std::string le(std::uint64_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
    return out;
}

struct Format {
    int tag = 1;
    int channels = 1;
    std::uint32_t rate = 8000;
    int bits = 16;
    std::optional<int> blockAlign;        // channels * bits / 8 when not given
    std::optional<std::uint32_t> byteRate;  // rate * block align when not given
    std::string extra;                    // bytes after the 16 plain ones
};

// The plain format (16-bit mono at 8 kHz) with some fields changed.
template <class Change>
Format with(Change change) {
    Format f;
    change(f);
    return f;
}

std::string fmtChunk(const Format& f) {
    const int align = f.blockAlign.value_or(f.channels * f.bits / 8);
    const std::string body = le(static_cast<std::uint32_t>(f.tag), 2) + le(f.channels, 2) + le(f.rate, 4) +
                             le(f.byteRate.value_or(f.rate * static_cast<std::uint32_t>(align)), 4) +
                             le(align, 2) + le(f.bits, 2) + f.extra;
    return "fmt " + le(body.size(), 4) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}

std::string dataChunk(std::uint32_t bytesHeld, std::optional<std::uint32_t> declared = std::nullopt) {
    return "data" + le(declared.value_or(bytesHeld), 4) + std::string(bytesHeld, '\x11');
}

std::string riff(const std::string& chunks) { return "RIFF" + le(4 + chunks.size(), 4) + "WAVE" + chunks; }

// The extensible format's extra bytes for a sub-format tag.
std::string extensible(int subTag, int validBits = 16) {
    return le(22, 2) + le(static_cast<std::uint32_t>(validBits), 2) + le(4, 4) + le(static_cast<std::uint32_t>(subTag), 2) +
           std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
}

std::optional<WaveInfo> read(const std::string& bytes) {
    std::istringstream in(bytes);
    return readWaveInfo(in);
}

TEST(Wave, WhichFilesPlayAndHowLongTheyLast) {
    struct Case {
        const char* name;
        std::string bytes;
        int durationMs;  // -1: not played
    };
    const Format stereo = with([](Format& f) { f.channels = 2; f.rate = 44100; });
    const Format rateOne = with([](Format& f) { f.rate = 1; });
    const Format rate999 = with([](Format& f) { f.rate = 999; });
    const Format rateMax = with([](Format& f) { f.rate = 768000; });
    const Format rateAbove = with([](Format& f) { f.rate = 768001; });
    const Format byteRateOne = with([](Format& f) { f.byteRate = 1; });
    const Format byteRateZero = with([](Format& f) { f.byteRate = 0; });
    const Format noChannels = with([](Format& f) { f.channels = 0; f.blockAlign = 2; });
    const Format manyChannels = with([](Format& f) { f.channels = 33; });
    const Format eightBit = with([](Format& f) { f.bits = 8; });
    const Format twelveBit = with([](Format& f) { f.bits = 12; f.blockAlign = 2; });
    const Format floats = with([](Format& f) { f.tag = 3; f.bits = 32; });
    const Format doubles = with([](Format& f) { f.tag = 3; f.bits = 64; });
    const Format floatSixteen = with([](Format& f) { f.tag = 3; f.bits = 16; });
    const Format adpcm = with([](Format& f) { f.tag = 2; f.bits = 4; f.blockAlign = 256; });
    const Format badAlign = with([](Format& f) { f.blockAlign = 3; });
    const Format ext = with([](Format& f) { f.tag = 0xFFFE; f.extra = extensible(1); });
    const Format extFloat = with([](Format& f) { f.tag = 0xFFFE; f.bits = 32; f.extra = extensible(3, 32); });
    const Format extOther = with([](Format& f) { f.tag = 0xFFFE; f.extra = extensible(2); });
    const Format extShort = with([](Format& f) { f.tag = 0xFFFE; });
    Format plain;
    std::string extBadGuid = extensible(1);
    extBadGuid.back() = 0;
    const Format extWrongGuid = with([&](Format& f) { f.tag = 0xFFFE; f.extra = extBadGuid; });
    const std::string good = riff(fmtChunk(plain) + dataChunk(16000));

    const Case cases[] = {
        {"16-bit mono, one second", good, 1000},
        {"stereo 44.1 kHz rounds up", riff(fmtChunk(stereo) + dataChunk(4 * 441 + 4)), 11},
        {"no frames", riff(fmtChunk(plain) + dataChunk(0)), 0},
        {"half a frame is no frame", riff(fmtChunk(plain) + dataChunk(1)), 0},
        {"header claims more than the file holds", riff(fmtChunk(plain) + dataChunk(800, 0xFFFFFFF0u)), 50},
        {"byte rate of 1 does not make the length", riff(fmtChunk(byteRateOne) + dataChunk(150'000)),
         9375},
        {"longer than the longest cue plays its first part", riff(fmtChunk(plain) + dataChunk(3'000'000)),
         kLongestCueMs},
        {"byte rate of 0 does not matter either", riff(fmtChunk(byteRateZero) + dataChunk(160)), 10},
        {"rate of 1", riff(fmtChunk(rateOne) + dataChunk(1000)), -1},
        {"rate just below the least", riff(fmtChunk(rate999) + dataChunk(1000)), -1},
        {"highest rate", riff(fmtChunk(rateMax) + dataChunk(1536)), 1},
        {"rate above the highest", riff(fmtChunk(rateAbove) + dataChunk(1000)), -1},
        {"no channels", riff(fmtChunk(noChannels) + dataChunk(1000)), -1},
        {"33 channels", riff(fmtChunk(manyChannels) + dataChunk(1000)), -1},
        {"8-bit", riff(fmtChunk(eightBit) + dataChunk(8000)), 1000},
        {"12-bit", riff(fmtChunk(twelveBit) + dataChunk(1000)), -1},
        {"32-bit float", riff(fmtChunk(floats) + dataChunk(32000)), 1000},
        {"64-bit float", riff(fmtChunk(doubles) + dataChunk(64000)), 1000},
        {"16-bit float", riff(fmtChunk(floatSixteen) + dataChunk(1000)), -1},
        {"compressed", riff(fmtChunk(adpcm) + dataChunk(1024)), -1},
        {"block align disagrees", riff(fmtChunk(badAlign) + dataChunk(1000)), -1},
        {"extensible PCM", riff(fmtChunk(ext) + dataChunk(16000)), 1000},
        {"extensible float", riff(fmtChunk(extFloat) + dataChunk(32000)), 1000},
        {"extensible, other sub-format", riff(fmtChunk(extOther) + dataChunk(1000)), -1},
        {"extensible without its extra bytes", riff(fmtChunk(extShort) + dataChunk(1000)), -1},
        {"extensible with a wrong GUID", riff(fmtChunk(extWrongGuid) + dataChunk(1000)), -1},
        {"odd chunk before the format is padded",
         riff("LIST" + le(3, 4) + "abc" + std::string(1, '\0') + fmtChunk(plain) + dataChunk(16)), 1},
        {"data before format", riff(dataChunk(16) + fmtChunk(plain)), -1},
        {"two format chunks", riff(fmtChunk(plain) + fmtChunk(plain) + dataChunk(16)), -1},
        {"no data chunk", riff(fmtChunk(plain)), -1},
        {"chunk size past the end", riff("junk" + le(0xFFFFFFF0u, 4) + fmtChunk(plain) + dataChunk(16)), -1},
        {"format chunk too short", riff("fmt " + le(14, 4) + std::string(14, '\1') + dataChunk(16)), -1},
        {"not RIFF", "RIFX" + good.substr(4), -1},
        {"not WAVE", good.substr(0, 8) + "AVI " + good.substr(12), -1},
        {"empty", "", -1},
        {"RIFF alone", "RIFF", -1},
        {"cut in the format", good.substr(0, 30), -1},
        {"cut after the data tag", good.substr(0, 40), -1},
        {"cut in the data chunk's size", good.substr(0, 42), -1},
        {"cut right after the data chunk's header", good.substr(0, 44), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto info = read(c.bytes);
        EXPECT_EQ(info ? info->durationMs() : -1, c.durationMs);
    }
}

TEST(Wave, ManyChunksBeforeTheDataAreNoWave) {
    std::string filler;
    for (int i = 0; i < 70; ++i) filler += "junk" + le(0, 4);
    EXPECT_FALSE(read(riff(fmtChunk(Format{}) + filler + dataChunk(16))));
}

TEST(Wave, LengthsNeverOverflow) {
    WaveInfo info;
    info.sampleRate = 1000;
    info.blockAlign = 1;
    info.dataBytes = 0xFFFFFFFFu;  // 49 days at 1000 frames a second
    EXPECT_EQ(info.playedFrames(), kLongestCueMs);
    EXPECT_EQ(info.durationMs(), kLongestCueMs);
    EXPECT_EQ(info.durationMs(info.frames()), INT_MAX);
    EXPECT_EQ(info.durationMs(std::int64_t{1} << 62), INT_MAX);
    EXPECT_EQ(info.durationMs(-5), 0);
    info.sampleRate = 0;
    EXPECT_EQ(info.durationMs(100), 0);
}

class WaveFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("snakes_wave_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(WaveFiles, OnlyRegularFilesAreOpened) {
    const fs::path wave = dir_ / "cue.wav";
    std::ofstream(wave, std::ios::binary) << riff(fmtChunk(Format{}) + dataChunk(1600));
    ASSERT_TRUE(readWaveInfo(wave));
    EXPECT_EQ(readWaveInfo(wave)->durationMs(), 100);

    // A named pipe with no writer would block an open for ever.
    const fs::path pipe = dir_ / "pipe.wav";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_FALSE(readWaveInfo(pipe));
    EXPECT_FALSE(readWaveInfo(dir_));
    EXPECT_FALSE(readWaveInfo(dir_ / "missing.wav"));
    EXPECT_FALSE(readWaveInfo(fs::path("/dev/zero")));

    // A link to a wave plays the wave.
    fs::create_symlink(wave, dir_ / "link.wav");
    EXPECT_TRUE(readWaveInfo(dir_ / "link.wav"));
}

}  // namespace
}  // namespace snakes
