#include "sound/alsa_sound.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "sound/wave.h"
#include "sound/default_cue.h"
#include "sound/wave_stream.h"

namespace snakes::qt {

namespace {

// About 100 ms queued in the device: short enough that a cue ends on time,
// long enough not to run dry between chunks.
constexpr unsigned kLatencyUs = 100'000;
// Frames decoded and handed over at a time.
constexpr std::size_t kChunkFrames = 1024;
// Writes in a row that the device takes nothing from, or errors it recovers
// from, before the device counts as failed.
constexpr int kMaxStalls = 8;
constexpr int kStallWaitMs = 100;

void discardAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsa() {
    static const bool silenced = [] {
        snd_lib_error_set_handler(&discardAlsaMessage);
        return true;
    }();
    (void)silenced;
}

struct PcmCloser {
    void operator()(snd_pcm_t* pcm) const { snd_pcm_close(pcm); }
};
using Pcm = std::unique_ptr<snd_pcm_t, PcmCloser>;

// Opens the device for the wave's channels and rate, in blocking mode; null
// when it does not open or does not take the format.
Pcm openPcm(const std::string& device, const WaveStream& wave) {
    snd_pcm_t* raw = nullptr;
    // Opened without blocking, so a busy device fails at once instead of
    // holding the game until it is free.
    if (snd_pcm_open(&raw, device.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
        return nullptr;
    Pcm pcm(raw);
    if (snd_pcm_nonblock(raw, 0) < 0) return nullptr;
    if (snd_pcm_set_params(raw, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED,
                           static_cast<unsigned>(wave.channels()),
                           static_cast<unsigned>(wave.sampleRate()), 1 /* soft resample */,
                           kLatencyUs) < 0)
        return nullptr;
    return pcm;
}

// Hands interleaved frames to the device. Gives how many it took: fewer than
// given when the device failed.
std::size_t write(snd_pcm_t* pcm, const std::int16_t* samples, std::size_t frames, int channels) {
    std::size_t done = 0;
    int stalls = 0;
    while (done < frames) {
        const snd_pcm_sframes_t n =
            snd_pcm_writei(pcm, samples + done * static_cast<std::size_t>(channels), frames - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            stalls = 0;
            continue;
        }
        if (++stalls > kMaxStalls) break;
        if (n == 0 || n == -EAGAIN) {
            snd_pcm_wait(pcm, kStallWaitMs);
        } else if (snd_pcm_recover(pcm, static_cast<int>(n), 1 /* silent */) < 0) {
            break;
        }
    }
    return done;
}

// Streams up to `frames` frames of the wave to the device and waits until
// they have played. Gives the frames of those left unplayed: 0 when all
// played, more when the device failed midway or the decoder gave fewer
// frames than the header promised.
std::int64_t streamToEnd(snd_pcm_t* pcm, WaveStream& wave, std::int64_t frames) {
    const int channels = wave.channels();
    std::vector<std::int16_t> chunk(kChunkFrames * static_cast<std::size_t>(channels));
    std::int64_t handed = 0;
    while (handed < frames) {
        const auto want = static_cast<std::size_t>(
            std::min<std::int64_t>(frames - handed, static_cast<std::int64_t>(kChunkFrames)));
        const std::size_t got =
            wave.read(std::span<std::int16_t>(chunk.data(), want * static_cast<std::size_t>(channels)));
        if (got == 0) break;
        const std::size_t taken = write(pcm, chunk.data(), got, channels);
        handed += static_cast<std::int64_t>(taken);
        if (taken < got) return frames - handed;
    }
    snd_pcm_drain(pcm);
    return frames - handed;
}

// The built-in default cue, as the core reads it.
const std::optional<WaveInfo>& defaultCueInfo() {
    static const std::optional<WaveInfo> info = [] {
        const std::span<const unsigned char> bytes = defaultCueWave();
        std::istringstream in(std::string(bytes.begin(), bytes.end()));
        return readWaveInfo(in);
    }();
    return info;
}

}  // namespace

AlsaSoundPlayer::AlsaSoundPlayer(snakes::Clock& clock, std::string device)
    : clock_(clock), device_(std::move(device)) {
    silenceAlsa();
}

void AlsaSoundPlayer::playSync(const std::filesystem::path& wave) {
    // The core decides whether the file is played and how long it lasts;
    // libsndfile only decodes what the core accepted.
    std::optional<WaveInfo> info = readWaveInfo(wave);
    WaveStream file;
    if (info) {
        file = WaveStream::open(wave, *info);
    } else {
        info = defaultCueInfo();
        if (!info) return;  // the built-in cue always reads; nothing to play otherwise
        file = WaveStream::openMemory(defaultCueWave(), *info);
    }

    const std::int64_t frames = info->playedFrames();
    std::int64_t unplayed = frames;
    // A file that changed since the core read it, or that the decoder reads
    // otherwise, is not played; its time is still waited for.
    const bool decoderAgrees =
        file && file.channels() == info->channels && file.sampleRate() == info->sampleRate;
    if (decoderAgrees)
        if (Pcm pcm = openPcm(device_, file)) unplayed = streamToEnd(pcm.get(), file, frames);
    const int restMs = info->durationMs(unplayed);
    if (restMs > 0) clock_.pause(restMs);
}

}  // namespace snakes::qt
