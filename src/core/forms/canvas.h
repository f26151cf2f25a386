// What a front end draws on. Every place is in twips of the form; the canvas
// maps twips to its pixels. Borders and line widths are in pixels.
#pragma once

#include <cstdint>
#include <string_view>

#include "forms/colour.h"
#include "forms/control.h"
#include "forms/geometry.h"

namespace snakes::forms {

struct ShapeStyle {
    ShapeKind kind = ShapeKind::Rectangle;
    FillStyle fill = FillStyle::Transparent;
    Colour fillColour = kBlack;
    bool border = true;
    Colour borderColour = kBlack;
    int borderWidth = 1;
};

struct TextStyle {
    const Font* font = nullptr;
    Colour colour = kBlack;
    Alignment alignment = Alignment::Left;
    bool wrap = true;
    bool enabled = true;  // a disabled caption is drawn greyed
};

class Canvas {
public:
    virtual ~Canvas() = default;
    // Everything drawn until the next call stays inside r.
    virtual void setClip(const Rect& r) = 0;
    virtual void fillRect(const Rect& r, Colour c) = 0;
    virtual void drawShape(const Rect& r, const ShapeStyle& style) = 0;
    virtual void drawLine(Twips x1, Twips y1, Twips x2, Twips y2, Colour c, int widthPx) = 0;
    virtual void drawText(const Rect& r, std::string_view text, const TextStyle& style) = 0;
    // A picture by number, stretched over r or drawn at its own size.
    virtual void drawImage(const Rect& r, int picture, bool stretch) = 0;
};

// Paints the part of a form inside area (form coordinates): the form's back
// colour, then every shown control in stacking order, each inside its
// containers.
void paintForm(const Form& form, Canvas& canvas, const Rect& area);

// Paints one control whole (a frame with what it holds) at its place in the
// form, inside the canvas's clip, whatever lies above or below it; a hidden
// control paints nothing.
void paintControl(const Control& control, Canvas& canvas);

// How a dialog shows a control. The controls that take input are native
// controls of the front end, placed where their twips put them; the others
// are painted, through paintControl or by a widget of the front end's own
// that paints the control whole. Either way each control covers what lies
// below it in stacking order and nothing above it.
enum class DialogPart : std::uint8_t {
    Painted,  // shapes, lines, frames, labels, images
    Native,   // lists, option buttons, check boxes, buttons
    Unseen,   // timers, folder lists
};
DialogPart dialogPart(ControlKind kind);

}  // namespace snakes::forms
