// The game's sound cues: which wave file each plays, and the silent pause
// that stands in for it when sound is off.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "ports.h"
#include "settings/settings.h"

namespace snakes {

enum class Cue { Start, Walk1, Walk2, Ladder, Snake, Snake2, Snake3, Finish };

inline constexpr int kNoPause = 0;

struct CueInfo {
    std::string_view file;  // inside the sound folder
    int silentPauseMs;      // when sound is off; kNoPause for none
};

constexpr CueInfo cueInfo(Cue c) {
    switch (c) {
        case Cue::Start: return {"start.wav", 150};
        case Cue::Walk1: return {"mu.wav", 150};
        case Cue::Walk2: return {"laser.wav", 150};
        case Cue::Ladder: return {"ladder.wav", 350};
        case Cue::Snake: return {"snake.wav", 350};
        case Cue::Snake2: return {"snake2.wav", 350};
        case Cue::Snake3: return {"snake3.wav", 350};
        case Cue::Finish: return {"finish.wav", kNoPause};
    }
    return {"", kNoPause};
}

// The walking sound for a "Walk" setting: 1 and 2 choose one, anything else
// none.
constexpr std::optional<Cue> walkCue(int walk) {
    if (walk == 1) return Cue::Walk1;
    if (walk == 2) return Cue::Walk2;
    return std::nullopt;
}

// Plays cues synchronously when sound is on, and waits their silent pause
// when it is off.
class CuePlayer {
public:
    CuePlayer(const Settings& settings, SoundPlayer& sound, Clock& clock,
              std::filesystem::path soundFolder)
        : settings_(settings), sound_(sound), clock_(clock), folder_(std::move(soundFolder)) {}

    void playCue(Cue cue) { playCue(cue, cueInfo(cue).silentPauseMs); }
    // With a silent pause other than the cue's own.
    void playCue(Cue cue, int silentPauseMs);

    const std::filesystem::path& soundFolder() const { return folder_; }
    std::filesystem::path pathOf(Cue cue) const { return folder_ / cueInfo(cue).file; }

private:
    const Settings& settings_;
    SoundPlayer& sound_;
    Clock& clock_;
    std::filesystem::path folder_;
};

}  // namespace snakes
