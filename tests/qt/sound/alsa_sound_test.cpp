// The ALSA sound player without a sound card. A device that does not exist
// makes it wait on the clock as long as the wave plays, exactly as long as
// the simulator's sound takes; ALSA's null device
// takes the samples and nothing waits on the clock; ALSA's file device shows
// what reached the device, sample for sample. Whatever the input, nothing is
// written to standard error.
#include "sound/alsa_sound.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "sound/wave.h"
#include "sim/headless_platform.h"

namespace snakes::qt {
namespace {

namespace fs = std::filesystem;

const fs::path kResources = fs::path(SNAKES_SOURCE_DIR) / "resources";
const fs::path kLadder = kResources / "sound" / "ladder.wav";
const fs::path kDefaultCue = kResources / "default_cue.wav";
constexpr const char* kNoDevice = "snakes_no_such_device";

class FakeClock final : public Clock {
public:
    double secondsSinceMidnight() const override { return static_cast<double>(now_) / 1000; }
    std::int64_t nowMs() const override { return now_; }
    void pause(int ms) override {
        pauses.push_back(ms);
        now_ += ms;
    }

    std::vector<int> pauses;

private:
    std::int64_t now_ = 0;
};

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

int waveMs(const fs::path& file) {
    auto info = readWaveInfo(file);
    return info ? info->durationMs() : -1;
}

// The sample bytes of a wave file's data chunk, as far as the file holds them.
std::string dataChunk(const fs::path& file) {
    const std::string bytes = readAll(file);
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::uint32_t size = 0;
        for (int i = 3; i >= 0; --i) size = size << 8 | static_cast<unsigned char>(bytes[at + 4 + i]);
        if (bytes.compare(at, 4, "data") == 0) return bytes.substr(at + 8, size);
        at += 8 + size + (size & 1);
    }
    return {};
}

std::string le(std::uint64_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xff);
    return out;
}

// Distinct sample bytes, so that a lost or repeated chunk shows.
std::string ramp(std::size_t bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes; ++i) out += static_cast<char>(i * 7 % 251);
    return out;
}

// A RIFF wave of 16-bit PCM whose data chunk claims `declared` bytes (the
// size of data when not given) and whose header claims `byteRate` bytes a
// second (rate * channels * 2 when not given).
std::string pcmWave(int channels, std::uint32_t rate, const std::string& data,
                    std::optional<std::uint32_t> declared = std::nullopt,
                    std::optional<std::uint32_t> byteRate = std::nullopt) {
    const auto blockAlign = static_cast<std::uint32_t>(channels * 2);
    const std::string body = "WAVEfmt " + le(16, 4) + le(1, 2) + le(channels, 2) + le(rate, 4) +
                             le(byteRate.value_or(rate * blockAlign), 4) + le(blockAlign, 2) +
                             le(16, 2) + "data" + le(declared.value_or(data.size()), 4) + data;
    return "RIFF" + le(body.size(), 4) + body;
}

// A well-formed AIFF file of 500 frames at 22050 Hz: sound, but no wave.
std::string aiff() {
    auto be = [](std::uint64_t v, int bytes) {
        std::string out;
        for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>(v >> (8 * i) & 0xff);
        return out;
    };
    const std::string rate22050("\x40\x0d\xac\x44\0\0\0\0\0\0", 10);  // 80-bit extended
    const std::string data = ramp(1000);
    const std::string body = "AIFFCOMM" + be(18, 4) + be(1, 2) + be(500, 4) + be(16, 2) + rate22050 +
                             "SSND" + be(8 + data.size(), 4) + be(0, 8) + data;
    return "FORM" + be(body.size(), 4) + body;
}

// Runs f with standard error going to a temporary file; gives what was
// written there.
std::string stderrDuring(const std::function<void()>& f) {
    std::fflush(stderr);
    std::FILE* sink = std::tmpfile();
    if (!sink) return "(no temporary file for standard error)";
    const int saved = dup(2);
    dup2(fileno(sink), 2);
    f();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::string text;
    std::rewind(sink);
    for (int c; (c = std::fgetc(sink)) != EOF;) text += static_cast<char>(c);
    std::fclose(sink);
    return text;
}

struct Case {
    const char* name;
    std::function<fs::path(const fs::path& dir)> file;  // makes the file to play
    bool playable;  // false: the default cue sounds in its place
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

fs::path made(const fs::path& dir, const char* name, const std::string& bytes) {
    writeAll(dir / name, bytes);
    return dir / name;
}

const std::vector<Case> kCases = {
    {"OurLadderCue", [](const fs::path&) { return kLadder; }, true},
    {"Stereo48k",
     [](const fs::path& d) { return made(d, "stereo.wav", pcmWave(2, 48000, ramp(9600))); }, true},
    {"HeaderClaimsMoreThanTheFileHolds",
     [](const fs::path& d) {
         return made(d, "cut.wav", pcmWave(1, 22050, ramp(1000), 0x7fffff00));
     },
     true},
    {"MissingFile", [](const fs::path& d) { return d / "missing.wav"; }, false},
    {"Directory", [](const fs::path& d) { return d; }, false},
    {"EmptyFile", [](const fs::path& d) { return made(d, "empty.wav", ""); }, false},
    {"Garbage", [](const fs::path& d) { return made(d, "garbage.wav", ramp(5000)); }, false},
    {"TruncatedHeader",
     [](const fs::path& d) { return made(d, "short.wav", pcmWave(1, 22050, ramp(1000)).substr(0, 30)); },
     false},
    {"ZeroChannels",
     [](const fs::path& d) { return made(d, "mute.wav", pcmWave(0, 22050, ramp(1000))); }, false},
    {"RateOfOneHertz",
     [](const fs::path& d) { return made(d, "slow.wav", pcmWave(1, 1, ramp(1000))); }, false},
    {"HugeRate",
     [](const fs::path& d) { return made(d, "fast.wav", pcmWave(1, 0x7fffffff, ramp(1000))); },
     false},
    {"AiffIsNoWave", [](const fs::path& d) { return made(d, "sound.wav", aiff()); }, false},
    {"ByteRateOfOneIsNotTheLength",
     [](const fs::path& d) {
         return made(d, "long.wav", pcmWave(1, 8000, ramp(150'000), std::nullopt, 1));
     },
     true},
    {"ChunkAfterTheDataThatSendsTheDecoderIntoALoop",
     [](const fs::path& d) {
         // libsndfile, given this file itself, never returns from opening it.
         const std::string list = "LIST" + le(0x02000003, 4) + std::string("abc\0", 4) +
                                  std::string(8, '\xff') + "\xef\xff\xff\xff";
         return made(d, "loop.wav", pcmWave(1, 8000, ramp(16)) + list);
     },
     true},
    {"NamedPipe",
     [](const fs::path& d) {
         const fs::path pipe = d / "pipe.wav";
         if (mkfifo(pipe.c_str(), 0600) != 0) ADD_FAILURE() << "mkfifo failed";
         return pipe;
     },
     false},
    {"BlockAlignDisagreesWithTheFormat",
     [](const fs::path& d) {
         std::string bytes = pcmWave(2, 22050, ramp(1000));
         bytes[32] = 3;  // a stereo 16-bit frame is 4 bytes, not 3
         return made(d, "align.wav", bytes);
     },
     false},
};

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("snakes_sound_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Plays each file in turn on a new player for the device; standard error
    // must stay empty throughout.
    void play(const std::string& device, const std::vector<fs::path>& files) {
        const std::string errors = stderrDuring([&] {
            AlsaSoundPlayer player(clock_, device);
            for (const auto& file : files) player.playSync(file);
        });
        EXPECT_EQ(errors, "");
    }
    std::string fileDevice() const { return "file:'" + output().string() + "',raw"; }
    fs::path output() const { return dir_ / "device.raw"; }

    fs::path dir_;
    FakeClock clock_;
};

class EachWave : public SoundTest, public ::testing::WithParamInterface<Case> {
protected:
    fs::path wave() { return GetParam().file(dir_); }
    fs::path heard() { return GetParam().playable ? wave() : kDefaultCue; }
};

TEST_P(EachWave, WithoutDeviceWaitsAsLongAsItPlaysAndAsTheSimulatorDoes) {
    const fs::path file = wave();
    EXPECT_EQ(readWaveInfo(file).has_value(), GetParam().playable);
    const int expected = waveMs(heard());
    ASSERT_GT(expected, 0);
    play(kNoDevice, {file});
    EXPECT_EQ(clock_.pauses, std::vector<int>{expected});

    sim::VirtualClock virtualClock;
    sim::HeadlessSound headless(virtualClock);
    headless.playSync(file);
    EXPECT_EQ(virtualClock.nowMs(), expected);
}

TEST_P(EachWave, NullDevicePlaysItWithoutWaitingOnTheClock) {
    play("null", {wave()});
    EXPECT_EQ(clock_.pauses, std::vector<int>{});
}

TEST_P(EachWave, DeviceReceivesEverySample) {
    play(fileDevice(), {wave()});
    const std::string expected = dataChunk(heard());
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(readAll(output()) == expected) << "device got " << readAll(output()).size()
                                               << " bytes, the wave holds " << expected.size();
    EXPECT_EQ(clock_.pauses, std::vector<int>{});
}

INSTANTIATE_TEST_SUITE_P(AlsaSoundPlayer, EachWave, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoundTest, EveryCueReadsItsFileAfresh) {
    const fs::path file = dir_ / "cue.wav";
    writeAll(file, pcmWave(1, 22050, ramp(2000)));
    AlsaSoundPlayer player(clock_, fileDevice());
    player.playSync(file);
    fs::remove(output());
    const std::string changed = pcmWave(1, 22050, ramp(3000).substr(1000));
    writeAll(file, changed);
    player.playSync(file);
    EXPECT_TRUE(readAll(output()) == ramp(3000).substr(1000));
}

TEST_F(SoundTest, AWaveThatWouldPlayForHoursPlaysOnlyItsFirstPart) {
    // A walk cue of 2 GB (a sparse file): 37 hours at 8 kHz.
    const fs::path file = dir_ / "mu.wav";
    const std::uint32_t dataBytes = 0x7fff0000u;
    const std::string head = pcmWave(1, 8000, ramp(16000), dataBytes);
    writeAll(file, head);
    fs::resize_file(file, head.size() - 16000 + dataBytes);

    play(kNoDevice, {file});
    EXPECT_EQ(clock_.pauses, std::vector<int>{kLongestCueMs});
    sim::VirtualClock virtualClock;
    sim::HeadlessSound headless(virtualClock);
    headless.playSync(file);
    EXPECT_EQ(virtualClock.nowMs(), kLongestCueMs);

    clock_.pauses.clear();
    play(fileDevice(), {file});
    const std::string heard = readAll(output());
    EXPECT_EQ(heard.size(), std::size_t{8000} * 2 * kLongestCueMs / 1000);
    EXPECT_TRUE(heard.starts_with(ramp(16000)));
    EXPECT_EQ(clock_.pauses, std::vector<int>{});
}

TEST_F(SoundTest, DeviceFailingMidwayWaitsForTheRest) {
    // ALSA's file device writing to /dev/full fails once its first buffer is
    // written out.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    play("file:'/dev/full',raw", {kLadder});
    ASSERT_EQ(clock_.pauses.size(), 1u);
    EXPECT_GT(clock_.pauses[0], 0);
    EXPECT_LT(clock_.pauses[0], waveMs(kLadder));
}

}  // namespace
}  // namespace snakes::qt
