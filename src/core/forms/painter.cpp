#include "forms/canvas.h"
#include "forms/form.h"

namespace snakes::forms {

namespace {

void paintChildren(const Control& container, Canvas& canvas, Twips dx, Twips dy, const Rect& clip);

void paintControl(const Control& c, Canvas& canvas, Twips dx, Twips dy, const Rect& clip) {
    const Rect r = c.bounds().translated(dx, dy);
    switch (c.kind()) {
        case ControlKind::Frame: {
            const Rect inner = clip.intersected(r);
            if (inner.empty()) return;
            canvas.setClip(inner);
            canvas.fillRect(r, c.backColour());
            paintChildren(c, canvas, r.left, r.top, inner);
            canvas.setClip(clip);
            return;
        }
        case ControlKind::Shape: {
            if (!r.intersects(clip)) return;
            ShapeStyle s;
            s.kind = c.shape();
            s.fill = c.fillStyle();
            s.fillColour = c.fillColour();
            s.border = c.borderVisible();
            s.borderColour = c.borderColour();
            s.borderWidth = c.borderWidth();
            canvas.drawShape(r, s);
            return;
        }
        case ControlKind::Line:
            canvas.drawLine(c.x1() + dx, c.y1() + dy, c.x2() + dx, c.y2() + dy, c.borderColour(),
                            c.borderWidth());
            return;
        case ControlKind::Label:
        case ControlKind::CommandButton:
        case ControlKind::OptionButton:
        case ControlKind::CheckBox:
        case ControlKind::ComboBox: {
            if (!r.intersects(clip)) return;
            if (!c.transparent()) canvas.fillRect(r, c.backColour());
            TextStyle t;
            t.font = &c.font();
            t.colour = c.foreColour();
            t.alignment = c.kind() == ControlKind::Label ? c.alignment() : Alignment::Center;
            t.enabled = c.enabled();
            canvas.drawText(r, c.caption(), t);
            return;
        }
        case ControlKind::Image:
            if (!r.intersects(clip) || c.picture() == kNoPicture) return;
            canvas.drawImage(r, c.picture(), c.stretch());
            return;
        case ControlKind::Timer:
        case ControlKind::FolderList:
            return;
    }
}

void paintChildren(const Control& container, Canvas& canvas, Twips dx, Twips dy, const Rect& clip) {
    for (const Control* child : container.children())
        if (child->visible()) paintControl(*child, canvas, dx, dy, clip);
}

}  // namespace

void paintControl(const Control& control, Canvas& canvas) {
    if (!control.visible()) return;
    Twips dx = 0, dy = 0;
    for (const Control* p = control.parent(); p && p->parent(); p = p->parent()) {
        dx += p->left();
        dy += p->top();
    }
    // Inside the canvas's clip as it stands.
    constexpr Twips kFar = 1 << 24;
    const Rect everything{-kFar, -kFar, kFar, kFar};
    paintControl(control, canvas, dx, dy, everything);
}

DialogPart dialogPart(ControlKind kind) {
    switch (kind) {
        case ControlKind::Shape:
        case ControlKind::Line:
        case ControlKind::Frame:
        case ControlKind::Label:
        case ControlKind::Image: return DialogPart::Painted;
        case ControlKind::ComboBox:
        case ControlKind::OptionButton:
        case ControlKind::CheckBox:
        case ControlKind::CommandButton: return DialogPart::Native;
        case ControlKind::Timer:
        case ControlKind::FolderList: break;
    }
    return DialogPart::Unseen;
}

void paintForm(const Form& form, Canvas& canvas, const Rect& area) {
    const Control& root = form.root();
    const Rect clip = area.intersected({0, 0, root.width(), root.height()});
    if (clip.empty()) return;
    canvas.setClip(clip);
    canvas.fillRect(clip, root.backColour());
    paintChildren(root, canvas, 0, 0, clip);
}

}  // namespace snakes::forms
