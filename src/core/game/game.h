// The self-playing game: set-up, autoplay, rolls, moves, portraits and the
// result screen, acting on the game window's controls and the match state.
#pragma once

#include <cstdint>

#include "game/match_state.h"
#include "game/sound_cues.h"
#include "ports.h"
#include "random.h"
#include "scene/game_window.h"
#include "settings/settings.h"

namespace snakes {

// One roll, as it happened.
struct RollRecord {
    int who = 0;  // character index
    int value = 0;
    bool biased = false;
    int from = 0;  // square before the roll
    int to = 0;    // square after it, after any ladder or snake
    bool entered = false;  // this roll brought the token onto the board
    bool refused = false;  // moveRefused as the roll left it
    bool bonus = false;    // bonusTurn as the move left it
    int next = -1;         // the one enabled roll label afterwards, or -1
    std::int64_t startMs = 0;
    std::int64_t doneMs = 0;
};

// Told of what happens in play; for traces and tests.
class GameObserver {
public:
    virtual ~GameObserver() = default;
    virtual void gameStarted(const MatchState&) {}
    virtual void rolled(const RollRecord&) {}
    // The last character in the game has arrived.
    virtual void gameEnded(const MatchState&) {}
};

// What a game start asks of the application around the game.
class GameHost {
public:
    virtual ~GameHost() = default;
    virtual void reloadSettings() = 0;
    virtual void paintBackground(bool atLoad) = 0;
    virtual void paintBoard() = 0;
    virtual void paintAccents() = 0;
    virtual void resetSignToggle() = 0;  // the colouring's alternating sign, to +6
    // Loads the options dialog without showing it; only the first call does
    // anything.
    virtual void loadOptionsHidden() = 0;
    virtual ScreenMetrics screen() const = 0;
};

inline constexpr int kStepPauseMs = 150;
inline constexpr int kAnybody = 4;

class Game {
public:
    Game(GameWindow& window, MatchState& state, const Settings& settings, Random& random,
         Clock& clock, CuePlayer& cues, GameHost& host);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    void setObserver(GameObserver* observer) { observer_ = observer; }

    // Game set-up and start.
    void startGame();
    void newgameClick();
    void option1Click(int index);
    void startClick();  // Command3

    // Turns.
    void autoplayTick();  // Timer3
    void roll(int k);     // the Click of character k's roll label
    void move(int k);     // CHANCE1 to CHANCE4
    void rotate();

    // Portraits.
    void setUpPortraits();
    void picchange();
    // The picture (0 to 3) each character's slot shows for the current squares.
    int portraitFor(int k) const;

    // Results.
    void showResults();
    void resultTimerTick();  // Timer5
    std::int16_t resultTick() const { return resultTick_; }

    void placeToken(int k);

private:
    void enableOnly(int k);
    void disableAllRolls();
    int enabledRollLabel() const;  // the only enabled one, or -1

    GameWindow& w_;
    MatchState& s_;
    const Settings& settings_;
    Random& random_;
    Clock& clock_;
    CuePlayer& cues_;
    GameHost& host_;
    GameObserver* observer_ = nullptr;
    std::int16_t resultTick_ = 0;
};

}  // namespace snakes
