#include "forms/pointer_input.h"

namespace snakes::forms {

MouseEvents PointerTranslator::translate(PointerAction action, MouseButton button) {
    MouseEvents events;
    const std::uint8_t b = bit(button);
    switch (action) {
        case PointerAction::Press:
        case PointerAction::DoublePress: {
            // A button pressed again before its release was seen (the
            // release went to another window) starts afresh.
            const bool othersHeld = (held_ & static_cast<std::uint8_t>(~b)) != 0;
            held_ = static_cast<std::uint8_t>(held_ | b);
            if (action == PointerAction::DoublePress) {
                clickPending_ = false;
                events.add(MouseEvent::DblClick);
                break;
            }
            if (!othersHeld) {
                clickPending_ = true;
                clickButton_ = button;
            }
            events.add(MouseEvent::Down);
            break;
        }
        case PointerAction::Release: {
            held_ = static_cast<std::uint8_t>(held_ & ~b);
            events.add(MouseEvent::Up);
            if (clickPending_ && clickButton_ == button) {
                clickPending_ = false;
                events.add(MouseEvent::Click);
            }
            break;
        }
        case PointerAction::Move: events.add(MouseEvent::Move); break;
    }
    return events;
}

}  // namespace snakes::forms
