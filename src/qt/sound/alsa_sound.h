// Sound for the Linux saver: wave files played through ALSA.
#pragma once

#include <filesystem>
#include <string>

#include "ports.h"

namespace snakes::qt {

// Plays each cue synchronously: the wave file is opened afresh, streamed in
// small chunks to the ALSA device and drained before playSync returns.
//
// Fallbacks, none of which is reported:
// - A missing or unplayable file, as the core's wave rule (sound/wave.h)
//   decides, plays the built-in default cue (resources/default_cue.wav) in
//   its place. The same rule gives every wave's length, so the saver and the
//   simulator agree on every file.
// - A header that claims more data than the file holds plays what is there.
// - A wave longer than the core's ceiling on a cue (kLongestCueMs) plays its
//   first part only, and the game goes on after it.
// - When libsndfile reads fewer frames than the rule counts, or does not read
//   the file as the rule did, the player waits for the frames not played.
// - When the device does not open or does not take the wave's format, the
//   player waits on the clock for as long as the wave plays; when the device
//   fails while playing, it waits for the part of the wave not yet played.
// ALSA's own error messages are silenced for the whole process.
class AlsaSoundPlayer final : public snakes::SoundPlayer {
public:
    explicit AlsaSoundPlayer(snakes::Clock& clock, std::string device = "default");

    void playSync(const std::filesystem::path& wave) override;

private:
    snakes::Clock& clock_;
    std::string device_;
};

}  // namespace snakes::qt
