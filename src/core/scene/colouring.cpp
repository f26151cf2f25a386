#include "scene/colouring.h"

namespace snakes {

Colouring::Colouring(GameWindow& window, const Settings& settings, Random& random,
                     const Clock& clock)
    : w_(window), settings_(settings), random_(random), clock_(clock) {}

void Colouring::reseedFromClock() {
    random_.reseed(static_cast<float>(clock_.secondsSinceMidnight()));
}

void Colouring::paintAtLoad() {
    signToggle_ = 6;
    reseedFromClock();
    paintBackground(true);
    paintBoard();
}

void Colouring::paintBackground(bool) {}
void Colouring::paintBoard() {}
void Colouring::paintCreatorBoard() {}
void Colouring::cycleTick() {}
void Colouring::paintAccents() {}

}  // namespace snakes
