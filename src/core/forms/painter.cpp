#include "forms/canvas.h"
#include "forms/form.h"

namespace snakes::forms {

namespace {

constexpr Colour kDisabledGrey = rgb(128, 128, 128);

// One walk over a form's controls onto a canvas. Each control is skipped
// when it lies outside the area being painted, in twips and then in the
// pixels it maps to, so the canvas is asked only for what can show.
class Painter {
public:
    Painter(Canvas& canvas, const PixelMapping& map) : canvas_(canvas), map_(map) {}

    // Paints one layer of a form split at `split` (see Form::setLayerSplit):
    // the lower layer stops where the split control would be painted; the
    // upper one walks through the containers that hold it without painting
    // them and paints from it on.
    void keepTo(Layer layer, const Control* split) {
        if (!split || layer == Layer::Whole) return;
        split_ = split;
        layer_ = layer;
        painting_ = layer == Layer::Lower;
    }
    bool painting() const { return painting_; }

    // The area being painted, in twips, and the canvas's clip to match.
    void clipTo(const Rect& clip) {
        clip_ = clip;
        pixelClip_ = map_.rect(clip);
        canvas_.setClip(pixelClip_);
    }
    // The area being painted, leaving the canvas's clip as it stands.
    void assume(const Rect& clip) {
        clip_ = clip;
        pixelClip_ = map_.rect(clip);
    }

    void fill(const Rect& r, Colour c) {
        const PixelRect box = map_.rect(r).intersected(pixelClip_);
        if (!box.empty()) canvas_.fillRect(box, c);
    }

    void paint(const Control& c, Twips dx, Twips dy) {
        const bool holds = holdsSplit(c);
        if (&c == split_) reachSplit();
        if (finished_ || (!painting_ && !holds)) return;
        const Rect r = c.bounds().translated(dx, dy);
        switch (c.kind()) {
            case ControlKind::Frame: {
                const Rect outer = clip_;
                const Rect inner = outer.intersected(r);
                if (inner.empty()) {
                    if (holds) reachSplit();
                    return;
                }
                clipTo(inner);
                if (painting_) fill(r, c.backColour());
                paintChildren(c, r.left, r.top);
                if (!finished_) clipTo(outer);
                return;
            }
            case ControlKind::Shape: {
                if (!r.intersects(clip_)) return;
                const ShapePixels shape =
                    shapePixels(r, c.shape(), c.borderVisible() ? c.borderWidth() : 0, map_);
                if (!shape.box.intersects(pixelClip_)) return;
                ShapeStyle s;
                s.fill = c.fillStyle();
                s.fillColour = c.fillColour();
                s.borderColour = c.borderColour();
                canvas_.drawShape(shape, s);
                return;
            }
            case ControlKind::Line: {
                const LinePixels line = linePixels(c.x1() + dx, c.y1() + dy, c.x2() + dx,
                                                   c.y2() + dy, c.borderWidth(), map_);
                if (line.reach.intersects(pixelClip_)) canvas_.drawLine(line, c.borderColour());
                return;
            }
            case ControlKind::Label:
            case ControlKind::CommandButton:
            case ControlKind::OptionButton:
            case ControlKind::CheckBox:
            case ControlKind::ComboBox: {
                if (!r.intersects(clip_)) return;
                if (!c.transparent()) fill(r, c.backColour());
                const PixelRect box = map_.rect(r);
                if (box.empty() || c.caption().empty()) return;
                TextStyle t;
                t.font = &c.font();
                t.colour = c.foreColour();
                t.alignment = c.kind() == ControlKind::Label ? c.alignment() : Alignment::Center;
                if (!c.enabled()) {
                    // Engraved: a white copy a pixel down and right under a
                    // grey one.
                    TextStyle light = t;
                    light.colour = kWhite;
                    light.shift = 1;
                    canvas_.drawText(box, c.caption(), light);
                    t.colour = kDisabledGrey;
                }
                canvas_.drawText(box, c.caption(), t);
                return;
            }
            case ControlKind::Image: {
                if (!r.intersects(clip_) || c.picture() == kNoPicture) return;
                const PixelRect box = map_.rect(r);
                if (!box.empty()) canvas_.drawImage(box, c.picture(), c.stretch());
                return;
            }
            case ControlKind::Timer:
            case ControlKind::FolderList:
                return;
        }
    }

    void paintChildren(const Control& container, Twips dx, Twips dy) {
        for (const Control* child : container.children()) {
            if (child->visible())
                paint(*child, dx, dy);
            else if (child == split_ || holdsSplit(*child))
                reachSplit();  // where it would have been painted
            if (finished_) return;
        }
    }

private:
    // Whether a frame holds the split control, at any depth.
    bool holdsSplit(const Control& c) const {
        if (!split_ || c.kind() != ControlKind::Frame) return false;
        for (const Control* p = split_->parent(); p; p = p->parent())
            if (p == &c) return true;
        return false;
    }
    // The walk has come to where the split control is painted: the upper
    // layer begins, the lower one ends.
    void reachSplit() {
        painting_ = layer_ == Layer::Upper;
        finished_ = layer_ == Layer::Lower;
    }

    Canvas& canvas_;
    const PixelMapping& map_;
    Rect clip_;
    PixelRect pixelClip_;
    const Control* split_ = nullptr;
    Layer layer_ = Layer::Whole;
    bool painting_ = true;   // in the layer being painted
    bool finished_ = false;  // the lower layer has reached the split
};

}  // namespace

void paintControl(const Control& control, Canvas& canvas, const PixelMapping& map) {
    if (!control.visible()) return;
    Twips dx = 0, dy = 0;
    for (const Control* p = control.parent(); p && p->parent(); p = p->parent()) {
        dx += p->left();
        dy += p->top();
    }
    // Inside the canvas's clip as it stands.
    constexpr Twips kFar = 1 << 24;
    Painter painter(canvas, map);
    painter.assume({-kFar, -kFar, kFar, kFar});
    painter.paint(control, dx, dy);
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

void paintForm(const Form& form, Canvas& canvas, const Rect& area, const PixelMapping& map,
               Layer layer) {
    const Control& root = form.root();
    const Rect clip = area.intersected({0, 0, root.width(), root.height()});
    if (clip.empty()) return;
    Painter painter(canvas, map);
    painter.keepTo(layer, form.layerSplit());
    painter.clipTo(clip);
    if (painter.painting()) painter.fill(clip, root.backColour());
    painter.paintChildren(root, 0, 0);
}

}  // namespace snakes::forms
