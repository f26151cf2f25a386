// The game window "Form1": every control with its design state, in stacking
// order, and direct handles to the controls the game reads and writes. Its
// painting is split into layers at the first token.
#pragma once

#include <array>

#include "forms/form.h"

namespace snakes {

struct GameWindow {
    GameWindow();

    forms::Form form;
    forms::Control* fr1 = nullptr;      // holds the board and the panels
    forms::Control* frame1 = nullptr;   // result panel
    forms::Control* start = nullptr;    // portrait panel
    forms::Control* frmMain = nullptr;  // the "New Game" panel
    forms::Control* frmNewGame = nullptr;

    forms::Control* timer1 = nullptr;  // colour cycling, 3000 ms
    forms::Control* timer3 = nullptr;  // autoplay, 1000 ms
    forms::Control* timer5 = nullptr;  // result screen, 4000 ms

    std::array<forms::Control*, 100> squares{};       // Shape1(i) is square i + 1
    std::array<forms::Control*, 100> numberLabels{};  // [i] labels square i + 1
    forms::Control* boardBorder = nullptr;            // Shape3

    std::array<forms::Control*, 4> tokens{};        // gitti(k)
    std::array<forms::Control*, 4> rollLabels{};    // Command2, Command4, Command5, Command6
    std::array<forms::Control*, 4> turnMarkers{};   // co2, co4, co5, co6
    forms::Control* diceBox = nullptr;              // Shape4
    forms::Control* diceLabel = nullptr;            // lb1

    // Portrait panel: Image1..Image4, elements 0-3 the pictures, 4 the slot.
    std::array<std::array<forms::Control*, 5>, 4> portraits{};
    std::array<forms::Control*, 4> portraitFrames{};  // Shape14(k)

    // Result panel rows 1 to 4 at [0] to [3].
    std::array<forms::Control*, 4> resultImages{};  // Im1
    std::array<forms::Control*, 4> speech{};        // say
    std::array<forms::Control*, 4> rankLabels{};    // Label4(0), (2), (3), (4)
    forms::Control* countdown = nullptr;            // C1

    // New-game panels.
    forms::Control* newGameLabel = nullptr;            // Newgame
    std::array<forms::Control*, 4> playerOptions{};  // Option1(i)
    std::array<forms::Control*, 4> nameLabels{};     // player(k)
    forms::Control* startButton = nullptr;           // Command3

    // Titles and decoration.
    forms::Control* title = nullptr;        // Label102
    forms::Control* titleShadow = nullptr;  // Label103
    forms::Control* creatorLabel = nullptr; // Label104
    forms::Control* creatorShadow = nullptr;// Label105
    forms::Control* titleLine = nullptr;    // Line74
    forms::Control* creatorLine = nullptr;  // Line75
};

// Design size of the board frame's area that the game centres on the screen.
inline constexpr forms::Twips kBoardCentreWidth = 12000;
inline constexpr forms::Twips kBoardCentreHeight = 9000;

}  // namespace snakes
