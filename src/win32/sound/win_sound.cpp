#include "sound/win_sound.h"

#include <windows.h>

#include <mmsystem.h>

#include "system/event_log.h"
#include "system/win_text.h"

namespace snakes::win32 {

void WinSound::playSync(const std::filesystem::path& wave) {
    // The path in the ANSI code page; a character it lacks becomes "?" and
    // the system's default sound plays instead.
    const std::string path = toAnsi(narrowUtf8(wave.wstring()));
    logEvent("sound " + narrowUtf8(wave.wstring()));
    sndPlaySoundA(path.c_str(), 0);
}

}  // namespace snakes::win32
