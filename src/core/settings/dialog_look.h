// What the options dialog and the About box share of their look.
#pragma once

#include "forms/colour.h"
#include "forms/control.h"

namespace snakes::dialog_look {

// The warm panel behind the dialogs' controls.
inline constexpr forms::Colour kPanel = forms::rgb(255, 224, 192);
// The deep blue of their texts and lists.
inline constexpr forms::Colour kBlueText = forms::rgb(0, 0, 192);

inline forms::Font font(double points, bool bold = true) {
    return forms::Font{"MS Sans Serif", points, bold};
}

}  // namespace snakes::dialog_look
