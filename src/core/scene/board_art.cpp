#include "scene/board_art.h"

namespace snakes {

void addBoardArt(forms::Form&, forms::Control&) {}

}  // namespace snakes
