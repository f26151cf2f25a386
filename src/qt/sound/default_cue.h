// The cue that sounds in place of a wave file that cannot be played: our own
// resources/default_cue.wav, built into the library so that it is always there.
#pragma once

#include <span>

namespace snakes::qt {

// The whole wave file, byte for byte as it lies in resources/.
std::span<const unsigned char> defaultCueWave();

}  // namespace snakes::qt
