// The core's Canvas on a QPainter, and helpers that paint a whole form or
// only the parts of it that changed.
//
// Twips become pixels through a twips-per-pixel ratio per axis (15 on a
// 96-DPI screen, 7.5 at twice that density). Every edge is mapped on its own,
// px = round(twips / ratio), so shapes that share an edge in twips share it in
// pixels too and neighbouring squares tile without gaps or doubled lines.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QStaticText>
#include <span>

#include "canvas/embedded_pictures.h"
#include "forms/canvas.h"
#include "forms/pixel_mapping.h"
#include "forms/form.h"

namespace snakes::qt {

// The mapping between twips of a form and pixels of a device.
// The core's pixel mapping (forms/pixel_mapping.h) in Qt's rectangles.
class TwipMapping {
public:
    // A ratio that is not a positive finite number counts as 15; others are
    // kept between 0.5 and 1440.
    TwipMapping(double twipsPerPixelX = 15, double twipsPerPixelY = 15)
        : map_(twipsPerPixelX, twipsPerPixelY) {}

    double twipsPerPixelX() const { return map_.twipsPerPixelX(); }
    double twipsPerPixelY() const { return map_.twipsPerPixelY(); }

    int x(forms::Twips t) const { return map_.x(t); }
    int y(forms::Twips t) const { return map_.y(t); }
    int fontPixels(const forms::Font& f) const { return map_.fontPixels(f); }
    // The pixels a twip rectangle covers: each edge mapped on its own.
    QRect rect(const forms::Rect& r) const;
    // A twip rectangle whose mapping covers every pixel of px.
    forms::Rect twips(const QRect& px) const;
    // The form's client area in pixels.
    QSize size(const forms::Form& form) const;

private:
    forms::PixelMapping map_;
};

class QtCanvas final : public forms::Canvas {
public:
    // The painter must stay active for the canvas's lifetime. The pictures
    // are borrowed.
    QtCanvas(QPainter& painter, const PictureSet& pictures, TwipMapping mapping = {});

    const TwipMapping& mapping() const { return map_; }

    void setClip(const forms::Rect& r) override;
    void fillRect(const forms::Rect& r, forms::Colour c) override;
    void drawShape(const forms::Rect& r, const forms::ShapeStyle& style) override;
    void drawLine(forms::Twips x1, forms::Twips y1, forms::Twips x2, forms::Twips y2,
                  forms::Colour c, int widthPx) override;
    void drawText(const forms::Rect& r, std::string_view text,
                  const forms::TextStyle& style) override;
    void drawImage(const forms::Rect& r, int picture, bool stretch) override;

    // The font a caption is drawn in: the named family, or the first of the
    // core's stand-in faces installed when it is missing; its size follows the vertical
    // twip mapping (1 point = 20 twips), so text scales with the window.
    QFont font(const forms::Font& f) const;

private:
    const QStaticText& layout(std::string_view text, const QFont& face, int width,
                              const forms::TextStyle& style) const;

    QPainter& p_;
    const PictureSet& pictures_;
    TwipMapping map_;
    QRect clip_;
};

// Paints the part of a form inside area (twips) through painter.
void paintArea(QPainter& painter, const forms::Form& form, const PictureSet& pictures,
               const forms::Rect& area, const TwipMapping& mapping);

// Paints the form into a painter whose pixel (0, 0) shows the form's pixel
// `origin`, only within region (in the painter's pixels): a window that shows
// one part of the form, its frame say, draws exactly the pixels the whole
// form has there.
void paintPart(QPainter& painter, const forms::Form& form, const PictureSet& pictures,
               QPoint origin, const QRegion& region, const TwipMapping& mapping);

// The whole form on a new image of the given size; pixels outside the form's
// client area are black. An empty or oversized request gives a null image.
QImage renderForm(const forms::Form& form, const PictureSet& pictures, QSize pixels,
                  double twipsPerPixelX = 15, double twipsPerPixelY = 15);

// Repaints only the given twip rectangles (a form's dirty region, say) onto
// an image the form was rendered on before.
void paintDirty(QImage& image, const forms::Form& form, const PictureSet& pictures,
                std::span<const forms::Rect> areas, double twipsPerPixelX = 15,
                double twipsPerPixelY = 15);

}  // namespace snakes::qt
