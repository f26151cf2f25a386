// What a front end draws on. The painter walks a form's controls and works
// out, through the one pixel mapping, every pixel place a canvas needs: the
// canvas only fills, strokes and draws text and pictures at the pixel
// rectangles it is given, in the form's pixels.
#pragma once

#include <cstdint>
#include <string_view>

#include "forms/colour.h"
#include "forms/control.h"
#include "forms/geometry.h"
#include "forms/pixel_mapping.h"
#include "forms/shape_geometry.h"

namespace snakes::forms {

// A shape's colours; where it lies is its ShapePixels.
struct ShapeStyle {
    FillStyle fill = FillStyle::Transparent;
    Colour fillColour = kBlack;
    Colour borderColour = kBlack;
};

struct TextStyle {
    const Font* font = nullptr;  // its pixel size: PixelMapping::fontPixels
    Colour colour = kBlack;
    Alignment alignment = Alignment::Left;
    bool wrap = true;
    int shift = 0;  // drawn this many pixels right and down, still cut at its box
};

class Canvas {
public:
    virtual ~Canvas() = default;
    // Everything drawn until the next call stays inside r.
    virtual void setClip(const PixelRect& r) = 0;
    // r lies inside the clip and is not empty.
    virtual void fillRect(const PixelRect& r, Colour c) = 0;
    // A shape whose box is not empty: the fill, then the border inside the box.
    virtual void drawShape(const ShapePixels& shape, const ShapeStyle& style) = 0;
    virtual void drawLine(const LinePixels& line, Colour c) = 0;
    // A caption inside r (not empty), which it does not leave.
    virtual void drawText(const PixelRect& r, std::string_view text, const TextStyle& style) = 0;
    // A picture by number, stretched over r (not empty) or drawn at its own
    // size from r's top left corner, cut at r's edges.
    virtual void drawImage(const PixelRect& r, int picture, bool stretch) = 0;
};

// Which of a form's layers to paint (see Form::setLayerSplit). Painting the
// lower layer and then the upper one over it gives the pixels of the whole;
// a form without a split has everything in its lower layer.
enum class Layer : std::uint8_t { Whole, Lower, Upper };

// Paints the part of a form inside area (form coordinates): the form's back
// colour, then every shown control in stacking order, each inside its
// containers; in pixels of map, and only what reaches the area's pixels.
void paintForm(const Form& form, Canvas& canvas, const Rect& area, const PixelMapping& map,
               Layer layer = Layer::Whole);

// Paints one control whole (a frame with what it holds) at its place in the
// form, inside the canvas's clip, whatever lies above or below it; a hidden
// control paints nothing.
void paintControl(const Control& control, Canvas& canvas, const PixelMapping& map);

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
