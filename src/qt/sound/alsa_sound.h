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
// - A missing or unplayable file (not a RIFF wave, a broken header, no
//   channels, a rate outside 1 kHz to 768 kHz) plays the built-in default cue
//   (resources/default_cue.wav) in its place.
// - A header that claims more data than the file holds plays what is there.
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
