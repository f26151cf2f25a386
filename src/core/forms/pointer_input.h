// What the mouse means to a form. A front end reports the mouse as its
// platform gives it — a button pressed, a press the platform calls the
// second of a double click, a button released, a move — and the translator
// turns that into the events a form raises, by the form engine's rules, so
// that the same gesture raises the same events on every platform:
//
//   a press               MouseDown
//   its release           MouseUp, then Click
//   a double click        MouseDown, MouseUp, Click, DblClick, MouseUp
//                         (the second press raises DblClick in place of
//                         MouseDown, and its release no Click)
//   a move                MouseMove
//
// Every button counts alike. A click belongs to the button whose press
// began the gesture, when no other button was held; buttons pressed while
// one is held raise only MouseDown and MouseUp. A release whose press the
// window never saw raises MouseUp alone.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "forms/geometry.h"

namespace snakes::forms {

enum class MouseButton : std::uint8_t { Left, Right, Middle, Other };

// What a platform reports of the mouse.
enum class PointerAction : std::uint8_t {
    Press,
    DoublePress,  // a press the platform reports as a double click's second
    Release,
    Move,
};

struct PointerReport {
    PointerAction action = PointerAction::Move;
    MouseButton button = MouseButton::Left;  // none for a move
    Twips x = 0;  // in twips of the window
    Twips y = 0;
};

// The mouse events a form raises.
enum class MouseEvent : std::uint8_t { Down, Up, Click, DblClick, Move };

// The events of one report, in the order they are raised.
class MouseEvents {
public:
    void add(MouseEvent e) { events_[count_++] = e; }
    const MouseEvent* begin() const { return events_.data(); }
    const MouseEvent* end() const { return events_.data() + count_; }
    std::size_t size() const { return count_; }

private:
    std::array<MouseEvent, 2> events_{};
    std::size_t count_ = 0;
};

class PointerTranslator {
public:
    MouseEvents translate(PointerAction action, MouseButton button);

private:
    static std::uint8_t bit(MouseButton b) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(b));
    }
    std::uint8_t held_ = 0;  // the buttons down, one bit each
    bool clickPending_ = false;
    MouseButton clickButton_ = MouseButton::Left;
};

}  // namespace snakes::forms
