#include "game/sound_cues.h"

namespace snakes {

void CuePlayer::playCue(Cue cue, int silentPauseMs) {
    if (settings_.music == 1) {
        sound_.playSync(pathOf(cue));
        return;
    }
    if (silentPauseMs > 0) clock_.pause(silentPauseMs);
}

}  // namespace snakes
