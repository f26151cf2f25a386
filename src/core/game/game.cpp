#include "game/game.h"

#include <array>
#include <string>

#include "game/board.h"
#include "game/rules.h"
#include "game/speech.h"
#include "scene/creators.h"

namespace snakes {

namespace {

constexpr std::array<std::string_view, 7> kDigits{"0", "1", "2", "3", "4", "5", "6"};

std::size_t at(int k) { return static_cast<std::size_t>(k); }

}  // namespace

Game::Game(GameWindow& window, MatchState& state, const Settings& settings, Random& random,
           Clock& clock, CuePlayer& cues, GameHost& host)
    : w_(window),
      s_(state),
      settings_(settings),
      random_(random),
      clock_(clock),
      cues_(cues),
      host_(host) {
    for (int k = 0; k < kCharacters; ++k) w_.rollLabels[at(k)]->onClick = [this, k] { roll(k); };
    for (int i = 0; i < 4; ++i) w_.playerOptions[at(i)]->onClick = [this, i] { option1Click(i); };
    w_.newGameLabel->onClick = [this] { newgameClick(); };
    w_.startButton->onClick = [this] { startClick(); };
    w_.timer3->onTimer = [this] { autoplayTick(); };
    w_.timer5->onTimer = [this] { resultTimerTick(); };
}

// ---- Set-up and start ------------------------------------------------------

void Game::startGame() {
    host_.reloadSettings();
    // A favourite outside the list would name no character: nobody is
    // favoured then.
    s_.favourite = (settings_.winner >= 0 && settings_.winner <= kAnybody)
                       ? settings_.winner
                       : static_cast<std::int16_t>(kAnybody);

    const std::string creatorLine = "Created By " + settings_.creator;
    w_.creatorLabel->setCaption(creatorLine);
    w_.creatorShadow->setCaption(creatorLine);

    const ScreenMetrics screen = host_.screen();
    w_.fr1->move((screen.primaryWidth - kBoardCentreWidth) / 2,
                 (screen.primaryHeight - kBoardCentreHeight) / 2);

    s_.everyoneStarts = settings_.one == 0;
    switch (settings_.gameType) {
        case 0: s_.snakesOn = true, s_.laddersOn = true, s_.reversedBoard = false; break;
        case 1: s_.snakesOn = false, s_.laddersOn = true, s_.reversedBoard = false; break;
        case 2: s_.snakesOn = true, s_.laddersOn = false, s_.reversedBoard = false; break;
        case 3: s_.snakesOn = false, s_.laddersOn = false, s_.reversedBoard = false; break;
        case 4: s_.reversedBoard = true; break;
        default: break;  // the board rules stay as they were
    }

    host_.paintBackground(false);
    host_.paintBoard();

    s_.matchOver = false;
    host_.resetSignToggle();
    s_.entered.fill(false);
    s_.finishPlace.fill(0);
    s_.nextPlace = 1;
    s_.oneTaken.fill(false);
    s_.bonusTurn = false;
    s_.turn = 1;

    host_.paintAccents();
    host_.loadOptionsHidden();
    s_.playerSquare.fill(0);
    newgameClick();
    startClick();

    if (observer_) observer_->gameStarted(s_);
}

void Game::newgameClick() {
    host_.resetSignToggle();
    s_.entered.fill(false);
    for (forms::Control* t : w_.tokens) {
        t->setVisible(false);
        t->move(board::kParkingPlace.left, board::kParkingPlace.top);
    }
    s_.finishPlace.fill(0);
    s_.nextPlace = 1;
    s_.oneTaken.fill(false);
    s_.bonusTurn = false;
    s_.turn = 1;
    host_.loadOptionsHidden();
    disableAllRolls();
    s_.playerSquare.fill(0);
    // Selecting "4" raises its click the first time; the explicit call makes
    // sure it runs, and running it twice changes nothing.
    w_.playerOptions[3]->setValue(1);
    option1Click(3);
    w_.frmMain->setVisible(false);
    w_.frmNewGame->setVisible(true);
}

void Game::option1Click(int index) {
    for (int k = 0; k < kCharacters; ++k) {
        w_.nameLabels[at(k)]->setVisible(false);
        w_.rollLabels[at(k)]->setVisible(false);
    }
    for (int k = 0; k <= index && k < kCharacters; ++k) {
        w_.nameLabels[at(k)]->setVisible(true);
        w_.rollLabels[at(k)]->setVisible(true);
    }
    w_.startButton->setVisible(true);
}

void Game::startClick() {
    w_.rollLabels[0]->setEnabled(true);
    w_.turnMarkers[0]->setVisible(true);
    w_.timer1->setEnabled(isCyclingCreator(settings_.creator));
    s_.turn = 1;
    s_.playerCount = settings_.creator == kSoloCreator ? 1 : 4;
    if (s_.playerCount == 1) s_.favourite = kAnybody;
    if (s_.everyoneStarts) {
        s_.entered.fill(true);
        for (int k = 0; k < s_.playerCount; ++k) {
            w_.tokens[at(k)]->move(board::kParkingPlace.left, board::kParkingPlace.top);
            w_.tokens[at(k)]->setVisible(true);
        }
        s_.oneTaken.fill(true);
    }
    setUpPortraits();
    w_.frmNewGame->setVisible(false);
    w_.start->setVisible(true);
}

// ---- Turns -------------------------------------------------------------------

void Game::autoplayTick() {
    for (forms::Control* label : w_.rollLabels) {
        if (label->enabled()) {
            label->click();
            return;
        }
    }
}

void Game::roll(int k) {
    RollRecord rec;
    rec.startMs = clock_.nowMs();
    rec.who = k;
    rec.from = s_.playerSquare[at(k)];
    const bool wasEntered = s_.entered[at(k)];

    disableAllRolls();
    s_.bonusTurn = false;

    const int fav = s_.favourite;
    const int square = s_.playerSquare[at(k)];
    const bool biased = fav >= 0 && fav < kCharacters && fav != k &&
                        s_.playerSquare[at(fav)] != board::kHome && square >= 94;
    int value;
    if (!biased) {
        random_.reseed(static_cast<float>(clock_.secondsSinceMidnight()));
        value = random_.below(6) + 1;
    } else {
        // Nobody but the favourite may land on home while it still plays; a
        // value that overshoots is kept and refused by the move.
        do {
            value = random_.below(6) + 1;
        } while (square + value == board::kHome);
    }

    w_.diceBox->setFillColour(kRoster[at(k)].diceFill);
    w_.diceLabel->setCaption(kDigits[at(value)]);
    s_.diceValue = static_cast<std::int16_t>(value);

    move(k);

    bool keptTurn = false;
    if (!s_.matchOver && ((s_.entered[at(k)] && s_.diceValue == 6) ||
                          (!s_.oneTaken[at(k)] && s_.diceValue == 1))) {
        if (s_.diceValue != 6) cues_.playCue(Cue::Start);
        s_.entered[at(k)] = true;
        w_.tokens[at(k)]->setVisible(true);
        s_.oneTaken[at(k)] = true;
        enableOnly(k);
        keptTurn = !s_.moveRefused;
    }
    if (!keptTurn && !s_.matchOver) rotate();
    picchange();

    if (observer_) {
        rec.value = value;
        rec.biased = biased;
        rec.to = s_.playerSquare[at(k)];
        rec.entered = !wasEntered && s_.entered[at(k)];
        rec.refused = s_.moveRefused;
        rec.bonus = s_.bonusTurn;
        rec.next = enabledRollLabel();
        rec.doneMs = clock_.nowMs();
        observer_->rolled(rec);
    }
}

void Game::move(int k) {
    s_.moveRefused = false;
    auto& square = s_.playerSquare[at(k)];
    if (s_.entered[at(k)] && square + s_.diceValue <= board::kHome) {
        const auto walk = walkCue(settings_.walk);
        for (int step = 0; step < s_.diceValue; ++step) {
            ++square;
            placeToken(k);
            clock_.pause(kStepPauseMs);
            if (walk) cues_.playCue(*walk);
        }

        // The cue sounds while the token stands on the landing square; it
        // jumps afterwards.
        if (s_.reversedBoard) {
            if (auto j = rules::reversedFrom(square)) {
                cues_.playCue(j->cue);
                if (j->bonus) s_.bonusTurn = true;
                square = static_cast<std::int16_t>(j->to);
            }
        } else {
            if (s_.laddersOn) {
                if (auto j = rules::ladderFrom(square)) {
                    const Character& ch = kRoster[at(k)];
                    cues_.playCue(j->cue, ch.quickClimbFoot == square
                                              ? kQuickSilentPauseMs
                                              : cueInfo(j->cue).silentPauseMs);
                    s_.bonusTurn = true;
                    square = static_cast<std::int16_t>(j->to);
                }
            }
            if (s_.snakesOn) {
                if (auto j = rules::snakeFrom(square)) {
                    cues_.playCue(j->cue);
                    square = static_cast<std::int16_t>(j->to);
                }
            }
        }
        placeToken(k);

        if (square == board::kHome) {
            cues_.playCue(Cue::Finish);
            s_.finishPlace[at(k)] = s_.nextPlace;
            ++s_.nextPlace;
        }

        int home = 0;
        for (int c = 0; c < s_.playerCount && c < kCharacters; ++c)
            if (s_.playerSquare[at(c)] == board::kHome) ++home;
        if (home == s_.playerCount) {
            resultTick_ = 0;
            disableAllRolls();
            for (forms::Control* m : w_.turnMarkers) m->setVisible(false);
            s_.matchOver = true;
            w_.diceBox->setFillColour(forms::kBlack);
            showResults();
        }
    } else if (s_.entered[at(k)]) {
        s_.moveRefused = true;
    }
}

void Game::rotate() {
    if (!s_.bonusTurn) {
        auto advance = [this] {
            ++s_.turn;
            if (s_.turn == s_.playerCount + 1) s_.turn = 1;
        };
        advance();
        for (int i = 0; i < s_.playerCount + 1; ++i) {
            const int k = s_.turn - 1;
            if (k >= 0 && k < kCharacters && s_.playerSquare[at(k)] == board::kHome)
                advance();
            else
                break;
        }
        if (s_.playerCount == 0) {
            // No game has been set up: nobody rolls any more.
            disableAllRolls();
            for (forms::Control* m : w_.turnMarkers) m->setVisible(false);
            return;
        }
    }
    if (s_.turn >= 1 && s_.turn <= kCharacters) enableOnly(s_.turn - 1);
}

void Game::enableOnly(int k) {
    for (int c = 0; c < kCharacters; ++c) {
        w_.rollLabels[at(c)]->setEnabled(c == k);
        w_.turnMarkers[at(c)]->setVisible(c == k);
    }
}

void Game::disableAllRolls() {
    for (forms::Control* label : w_.rollLabels) label->setEnabled(false);
}

int Game::enabledRollLabel() const {
    int found = -1;
    for (int k = 0; k < kCharacters; ++k) {
        if (!w_.rollLabels[at(k)]->enabled()) continue;
        if (found >= 0) return -1;
        found = k;
    }
    return found;
}

void Game::placeToken(int k) {
    const auto p = board::tokenPlace(s_.playerSquare[at(k)]);
    w_.tokens[at(k)]->move(p.left, p.top);
}

// ---- Portraits -------------------------------------------------------------

void Game::setUpPortraits() {
    for (int k = 0; k < kCharacters; ++k) {
        w_.portraits[at(k)][4]->setVisible(false);
        w_.portraitFrames[at(k)]->setVisible(false);
    }
    if (s_.playerCount == 1) {
        w_.portraits[0][4]->setPicture(w_.portraits[0][3]->picture());
        w_.portraits[0][4]->setVisible(true);
        w_.portraitFrames[0]->setVisible(true);
    } else if (s_.playerCount == 4) {
        for (int k = 0; k < kCharacters; ++k) {
            w_.portraits[at(k)][4]->setPicture(w_.portraits[at(k)][0]->picture());
            w_.portraits[at(k)][4]->setVisible(true);
            w_.portraitFrames[at(k)]->setVisible(true);
        }
    }
}

int Game::portraitFor(int k) const {
    if (s_.playerCount == 1) {
        const int sq = s_.playerSquare[0];
        return sq <= 25 ? 3 : sq <= 49 ? 2 : sq <= 74 ? 1 : 0;
    }
    // Characters on the same square share a rank; the picture is the number
    // of occupied squares above this character's.
    const int mine = s_.playerSquare[at(k)];
    int higher = 0;
    for (int c = 0; c < kCharacters; ++c) {
        const int sq = s_.playerSquare[at(c)];
        if (sq <= mine) continue;
        bool counted = false;
        for (int d = 0; d < c; ++d)
            if (s_.playerSquare[at(d)] == sq) counted = true;
        if (!counted) ++higher;
    }
    return higher;
}

void Game::picchange() {
    if (s_.playerCount == 1) {
        w_.portraitFrames[0]->setVisible(true);
        w_.portraits[0][4]->setPicture(w_.portraits[0][at(portraitFor(0))]->picture());
    } else if (s_.playerCount == 4) {
        for (int k = 0; k < kCharacters; ++k)
            w_.portraits[at(k)][4]->setPicture(w_.portraits[at(k)][at(portraitFor(k))]->picture());
    }
}

// ---- Results -----------------------------------------------------------------

void Game::showResults() {
    for (forms::Control* m : w_.turnMarkers) m->setVisible(false);
    w_.timer3->setEnabled(false);
    if (settings_.resultTime != 2) w_.frame1->setVisible(true);
    w_.timer5->setEnabled(true);
    for (int r = 0; r < 4; ++r) w_.resultImages[at(r)]->setPicture(w_.portraits[at(r)][2]->picture());
    resultTick_ = 0;
    for (int k = 0; k < kCharacters; ++k) {
        const int p = s_.finishPlace[at(k)];
        if (p >= 1 && p <= 4) {
            w_.resultImages[at(p - 1)]->setPicture(w_.portraits[at(k)][at(p - 1)]->picture());
            w_.speech[at(p - 1)]->setCaption(speech::placeLine(k, p));
        } else if (p == 0 && k != 0) {
            w_.speech[at(speech::absentLineRow(k) - 1)]->setCaption(speech::absentLine(k));
            w_.rankLabels[at(speech::absentRankRow(k) - 1)]->setCaption(speech::kHasntPlayed);
        }
    }
    if (observer_) observer_->gameEnded(s_);
}

void Game::resultTimerTick() {
    w_.countdown->setVisible(true);
    if (settings_.resultTime != 2) {
        if (resultTick_ < 4) w_.speech[at(resultTick_)]->setVisible(true);
        int startSeconds, lastTick;
        if (settings_.resultTime == 0) {
            startSeconds = 40;
            lastTick = 10;
        } else if (settings_.resultTime == 1) {
            startSeconds = 20;
            lastTick = 5;
        } else {
            // No countdown: the panel stays up once the last speech line is
            // shown, and the count stops there rather than run on for ever.
            if (resultTick_ < 4) ++resultTick_;
            return;
        }
        w_.countdown->setCaption(" The game will start after " +
                                 std::to_string(startSeconds - 4 * resultTick_) + " seconds !!!");
        if (resultTick_ < lastTick) {
            ++resultTick_;
            return;
        }
        w_.frame1->setVisible(false);
        for (forms::Control* say : w_.speech) say->setVisible(false);
        w_.countdown->setVisible(false);
    }
    startGame();
    w_.timer5->setEnabled(false);
    w_.timer3->setEnabled(true);
    ++resultTick_;
}

}  // namespace snakes
