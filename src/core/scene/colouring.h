// The colours of the game window: the backdrop, the six board schemes, the
// creator colourings with their cycling, and the accent colours.
#pragma once

#include <cstdint>

#include "forms/colour.h"
#include "ports.h"
#include "random.h"
#include "scene/creators.h"
#include "scene/game_window.h"
#include "settings/settings.h"

namespace snakes {

// The colour the "Vey" board walks through, and its steps.
struct WalkColour {
    std::int16_t red = 0, green = 0, blue = 0;
    std::int16_t redStep = 0, greenStep = 0, blueStep = 0;
};

class Colouring {
public:
    Colouring(GameWindow& window, const Settings& settings, Random& random, const Clock& clock);

    // The window load's colour steps: the sign to +6, a reseed from the
    // clock, the backdrop, then the board.
    void paintAtLoad();

    // Paints the backdrop (the window, the board frame and the portrait
    // panel). At the load every valid setting paints; at a game start only
    // "Random" does.
    void paintBackground(bool atLoad);

    // Paints the 100 squares from "Board_Color", or hands over to the creator
    // colouring for a cycling creator.
    void paintBoard();
    void paintCreatorBoard();

    // Fills the 100 squares with one sub-pattern: 0 to 15 are the gradients
    // of "Random  Pattern" (three fresh draws per square), 16 to 31 those of
    // "Linear Pattern" (no draws). Any other number paints nothing.
    void paintSubPattern(int k);

    // One tick of the creator colouring's timer.
    void cycleTick();

    // Border of the board, the two decorative lines, the title and the
    // creator text.
    void paintAccents();

    std::int16_t signToggle() const { return signToggle_; }
    void setSignToggle(std::int16_t v) { signToggle_ = v; }
    const WalkColour& walkColour() const { return walk_; }
    void setWalkColour(const WalkColour& w) { walk_ = w; }
    // The sub-pattern the last "Random  Pattern" or "Linear Pattern" painting
    // drew (0 to 31), or -1.
    int lastSubPattern() const { return lastSubPattern_; }

private:
    void reseedFromClock();

    // The board schemes by "Board_Color".
    void paintRandomChecks();
    void paintRandomPattern();
    void paintLinearPattern();
    void paintColourful();
    forms::Colour drawCheckColour();

    // The creator colouring of square i, then the sign flip.
    void paintCreatorSquare(int i, CreatorColouring creator);
    void stepWalk();
    void fillSquare(int i, forms::Colour c);

    GameWindow& w_;
    const Settings& settings_;
    Random& random_;
    const Clock& clock_;
    std::int16_t signToggle_ = 0;
    WalkColour walk_;
    int lastSubPattern_ = -1;
};

}  // namespace snakes
