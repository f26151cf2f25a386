#include "forms/control.h"

#include <algorithm>

#include "forms/form.h"

namespace snakes::forms {

namespace {

// Borders and lines are given in pixels; marks reach this far around a
// control so that a thick border is repainted at any usual resolution.
constexpr Twips kTwipsPerPixelMargin = 20;

}  // namespace

Control::Control(Form& form, ControlKind kind, std::string name, int index, Control* parent)
    : form_(&form), kind_(kind), name_(std::move(name)), index_(index), parent_(parent) {
    if (parent_) parent_->children_.push_back(this);
}

std::string Control::displayName() const {
    if (index_ < 0) return name_;
    return name_ + "(" + std::to_string(index_) + ")";
}

bool Control::shown() const {
    for (const Control* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

Rect Control::ownBounds() const {
    if (kind_ != ControlKind::Line) return bounds();
    Twips pad = (borderWidth_ + 1) * kTwipsPerPixelMargin;
    return {std::min(x1_, x2_) - pad, std::min(y1_, y2_) - pad, std::max(x1_, x2_) + pad,
            std::max(y1_, y2_) + pad};
}

std::optional<Rect> Control::clippedBounds(bool onlyIfContainersShown) const {
    // One walk up the containers: each clips what lies inside it.
    Rect r = ownBounds();
    for (const Control* p = parent_; p; p = p->parent_) {
        if (onlyIfContainersShown && !p->visible_) return std::nullopt;
        r = r.intersected({0, 0, p->width_, p->height_});
        if (p->parent_) r = r.translated(p->left_, p->top_);
    }
    return r;
}

Rect Control::screenBounds() const { return *clippedBounds(false); }

void Control::markBounds(bool ifParentsShown) {
    if (!ifParentsShown && !visible_) return;
    // Only where every container, the form's root included, is shown.
    if (auto r = clippedBounds(true)) form_->markChanged(*this, *r);
}

void Control::touch() {
    if (kind_ == ControlKind::Timer) return;
    markBounds(false);
}

void Control::move(Twips left, Twips top) {
    if (left == left_ && top == top_) return;
    touch();
    left_ = left;
    top_ = top;
    touch();
}

void Control::setSize(Twips width, Twips height) {
    if (width == width_ && height == height_) return;
    touch();
    width_ = width;
    height_ = height;
    touch();
}

void Control::setLine(Twips x1, Twips y1, Twips x2, Twips y2) {
    if (x1 == x1_ && y1 == y1_ && x2 == x2_ && y2 == y2_) return;
    touch();
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    touch();
}

void Control::setBorderWidth(int v) {
    if (v == borderWidth_) return;
    touch();
    borderWidth_ = v;
    touch();
}

void Control::setVisible(bool v) {
    if (v == visible_) return;
    if (kind_ == ControlKind::Timer) {
        visible_ = v;
        return;
    }
    visible_ = v;
    markBounds(true);
}

void Control::setEnabled(bool v) {
    if (v == enabled_) return;
    enabled_ = v;
    if (kind_ == ControlKind::Timer) {
        if (v) dueMs_ = form_->nowMs() + interval_;
        return;
    }
    touch();
}

void Control::setCaption(std::string_view v) {
    if (caption_ == v) return;
    caption_.assign(v);
    touch();
}

void Control::setFont(Font v) {
    if (font_ == v) return;
    font_ = std::move(v);
    touch();
}

void Control::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    if (listIndex_ >= static_cast<int>(items_.size())) listIndex_ = -1;
    touch();
}

void Control::setListIndex(int v) {
    if (v < -1 || v >= static_cast<int>(items_.size())) v = -1;
    listIndex_ = v;
    if (v >= 0) setCaption(items_[static_cast<std::size_t>(v)]);
    touch();
}

void Control::setValue(int v) {
    if (v == value_) return;
    value_ = v;
    touch();
    if (kind_ == ControlKind::OptionButton && v != 0) {
        const auto& siblings = parent_ ? parent_->children_ : form_->root().children_;
        for (Control* other : siblings)
            if (other != this && other->kind_ == ControlKind::OptionButton) other->setValue(0);
        if (onClick) onClick();
    }
}

void Control::click() {
    if (!enabled_) return;
    if (onClick) onClick();
}

}  // namespace snakes::forms
