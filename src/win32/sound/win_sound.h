// Wave playback on Windows.
#pragma once

#include <filesystem>

#include "ports.h"

namespace snakes::win32 {

// sndPlaySoundA with flags 0: synchronous, and the system's default sound
// when the file cannot be played.
class WinSound final : public SoundPlayer {
public:
    void playSync(const std::filesystem::path& wave) override;
};

}  // namespace snakes::win32
