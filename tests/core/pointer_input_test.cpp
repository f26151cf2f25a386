// What a mouse gesture means to a form, whichever platform reports it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/pointer_input.h"

namespace snakes::forms {
namespace {

// A report as a front end makes it: "+L" press, "++L" double press, "-L"
// release (L, R, M, X: left, right, middle, a side button), "~" move.
struct Step {
    PointerAction action;
    MouseButton button;
};

Step parse(const std::string& s) {
    if (s == "~") return {PointerAction::Move, MouseButton::Left};
    const char b = s.back();
    const MouseButton button = b == 'L'   ? MouseButton::Left
                               : b == 'R' ? MouseButton::Right
                               : b == 'M' ? MouseButton::Middle
                                          : MouseButton::Other;
    if (s.rfind("++", 0) == 0) return {PointerAction::DoublePress, button};
    return {s[0] == '+' ? PointerAction::Press : PointerAction::Release, button};
}

std::string name(MouseEvent e) {
    switch (e) {
        case MouseEvent::Down: return "Down";
        case MouseEvent::Up: return "Up";
        case MouseEvent::Click: return "Click";
        case MouseEvent::DblClick: return "DblClick";
        case MouseEvent::Move: return "Move";
    }
    return "?";
}

std::vector<std::string> translate(const std::vector<std::string>& reports) {
    PointerTranslator t;
    std::vector<std::string> events;
    for (const std::string& r : reports) {
        const Step s = parse(r);
        for (MouseEvent e : t.translate(s.action, s.button)) events.push_back(name(e));
    }
    return events;
}

using Events = std::vector<std::string>;

// Each row is a gesture as the platforms report it. Windows, with a class
// that asks for double clicks, sends WM_xBUTTONDOWN, WM_xBUTTONUP,
// WM_xBUTTONDBLCLK, WM_xBUTTONUP for a double click; a Qt widget gets press,
// release, double click, release; a Qt window gets the second press twice
// and its front end passes on the double click alone. Either way the form
// sees one sequence.
TEST(PointerInput, GesturesRaiseTheFormEnginesEvents) {
    const struct {
        const char* gesture;
        std::vector<std::string> reports;
        Events events;
    } cases[] = {
        {"left click", {"+L", "-L"}, {"Down", "Up", "Click"}},
        {"right click (Windows raised no click for it before)", {"+R", "-R"}, {"Down", "Up", "Click"}},
        {"middle click", {"+M", "-M"}, {"Down", "Up", "Click"}},
        {"side button click", {"+X", "-X"}, {"Down", "Up", "Click"}},
        {"left double click: the second press is the double click alone",
         {"+L", "-L", "++L", "-L"},
         {"Down", "Up", "Click", "DblClick", "Up"}},
        {"right double click", {"+R", "-R", "++R", "-R"}, {"Down", "Up", "Click", "DblClick", "Up"}},
        {"triple click: the third press starts afresh",
         {"+L", "-L", "++L", "-L", "+L", "-L"},
         {"Down", "Up", "Click", "DblClick", "Up", "Down", "Up", "Click"}},
        {"a second button while the first is held clicks only the first",
         {"+L", "+R", "-R", "-L"},
         {"Down", "Down", "Up", "Up", "Click"}},
        {"buttons let go in the order pressed", {"+L", "+R", "-L", "-R"}, {"Down", "Down", "Up", "Click", "Up"}},
        {"a release whose press another window had", {"-L"}, {"Up"}},
        {"a press whose release another window had, then a click",
         {"+L", "+L", "-L"},
         {"Down", "Down", "Up", "Click"}},
        {"a double click whose first press another window had", {"++L", "-L"}, {"DblClick", "Up"}},
        {"a double click whose first release another window had", {"+L", "++L", "-L"},
         {"Down", "DblClick", "Up"}},
        {"moves, also with a button held", {"~", "+L", "~", "-L", "~"},
         {"Move", "Down", "Move", "Up", "Click", "Move"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(translate(c.reports), c.events) << c.gesture;
    }
}

}  // namespace
}  // namespace snakes::forms
