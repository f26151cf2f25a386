#include "forms/form.h"

#include <stdexcept>

namespace snakes::forms {

Form::Form(std::string name, Twips clientWidth, Twips clientHeight) {
    auto root = std::make_unique<Control>(*this, ControlKind::Frame, std::move(name), -1, nullptr);
    root->width_ = clientWidth;
    root->height_ = clientHeight;
    root->visible_ = false;  // loaded, not shown
    controls_.push_back(std::move(root));
}

Control& Form::add(ControlKind kind, std::string name, int index, Control* parent) {
    if (!parent) parent = controls_.front().get();
    controls_.push_back(std::make_unique<Control>(*this, kind, std::move(name), index, parent));
    Control& c = *controls_.back();
    paintOrderKnown_ = false;
    if (kind == ControlKind::Timer) {
        c.visible_ = false;
        c.enabled_ = false;
        timers_.push_back(&c);
    }
    return c;
}

Control* Form::find(std::string_view name, int index) const {
    for (const auto& c : controls_)
        if (c->index_ == index && c->name_ == name) return c.get();
    return nullptr;
}

Control& Form::get(std::string_view name, int index) const {
    Control* c = find(name, index);
    if (!c) {
        std::string what = "no control ";
        what += name;
        if (index >= 0) what += "(" + std::to_string(index) + ")";
        throw std::out_of_range(what + " on " + this->name());
    }
    return *c;
}

namespace {

bool catchesMouse(const Control& c) {
    switch (c.kind()) {
        case ControlKind::Shape:
        case ControlKind::Line:
        case ControlKind::Timer:
            return false;
        default:
            return true;
    }
}

// Searches the children of c from the top of the stack down; x, y are in c's
// coordinates.
Control* hit(Control& c, Twips x, Twips y) {
    const auto& kids = c.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        Control& k = **it;
        if (!k.visible() || !catchesMouse(k) || !k.bounds().contains(x, y)) continue;
        if (k.kind() == ControlKind::Frame) {
            Control* inner = hit(k, x - k.left(), y - k.top());
            return inner ? inner : &k;
        }
        return &k;
    }
    return nullptr;
}

}  // namespace

Control& Form::hitTest(Twips x, Twips y) {
    Control* c = hit(root(), x, y);
    return c ? *c : root();
}

void Form::setVisible(bool v) {
    Control& r = root();
    if (r.visible_ == v) return;
    if (v && beforeShow) beforeShow();
    r.visible_ = v;
    if (v) invalidate({0, 0, r.width_, r.height_});
}

void Form::setTimerClock(const TimerClock* clock) {
    clock_ = clock;
    for (Control* t : timers_)
        if (t->enabled_) t->dueMs_ = nowMs() + t->interval_;
}

void Form::invalidate(const Rect& r) {
    if (!root().visible_) return;
    const Rect inside = r.intersected({0, 0, root().width_, root().height_});
    dirty_.add(inside);
    if (split_) lowerDirty_.add(inside);
}

void Form::setLayerSplit(const Control* firstUpper) {
    split_ = firstUpper;
    lowerDirty_.clear();
}

void Form::numberPaintOrder() {
    int next = 0;
    auto number = [&next](auto& self, Control& c) -> void {
        c.paintOrder_ = next++;
        for (Control* child : c.children_) self(self, *child);
    };
    number(number, root());
    paintOrderKnown_ = true;
}

void Form::markChanged(const Control& c, const Rect& r) {
    dirty_.add(r);
    if (!split_) return;
    if (!paintOrderKnown_) numberPaintOrder();
    if (c.paintOrder_ < split_->paintOrder_) lowerDirty_.add(r);
}

}  // namespace snakes::forms
