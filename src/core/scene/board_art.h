// The six snakes and nine ladders drawn on the board. They never move; the
// game only reads the rules table, not these drawings.
#pragma once

#include "forms/form.h"

namespace snakes {

// Adds the drawings to the board frame, on top of the stacking order so far:
// every snake below every ladder. Within a snake the body ovals lie tail
// lowest, head end highest, then the head, its eyes and its tongue.
void addBoardArt(forms::Form& form, forms::Control& boardFrame);

}  // namespace snakes
