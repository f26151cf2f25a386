// Writers of what happens in a run, for the simulator and the saver's log
// alike: JSON Lines for machines, a play-by-play for people.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "game/game.h"
#include "ports.h"

namespace snakes {

// One JSON object per line: "start" when a game start has finished, "roll"
// for every roll, "end" when the last character in the game arrives. Times
// are the clock's milliseconds since the window load.
class JsonTrace final : public GameObserver {
public:
    JsonTrace(std::ostream& out, const Clock& clock) : out_(out), clock_(clock) {}
    void gameStarted(const MatchState& s) override;
    void rolled(const RollRecord& r) override;
    void gameEnded(const MatchState& s) override;

private:
    std::ostream& out_;
    const Clock& clock_;
    int game_ = 0;
};

// Tells each roll on one line; a game's end follows the roll that ended it.
class PlayByPlay final : public GameObserver {
public:
    PlayByPlay(std::ostream& out, const Clock& clock) : out_(out), clock_(clock) {}
    void gameStarted(const MatchState& s) override;
    void rolled(const RollRecord& r) override;
    void gameEnded(const MatchState& s) override;

private:
    std::ostream& out_;
    const Clock& clock_;
    int game_ = 0;
    std::string pendingEnd_;
};

}  // namespace snakes
