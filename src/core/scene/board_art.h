// The six snakes and nine ladders drawn on the board. They never move; the
// game only reads the rules table, not these drawings.
#pragma once

#include "forms/form.h"

namespace snakes {

// Adds the drawings to the board frame, snakes below ladders, on top of the
// stacking order so far.
void addBoardArt(forms::Form& form, forms::Control& boardFrame);

}  // namespace snakes
