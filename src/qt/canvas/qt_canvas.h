// The core's Canvas on a QPainter, and helpers that paint a whole form or
// only the parts of it that changed.
//
// Twips become pixels only through the core's mapping (forms::PixelMapping),
// and the core's painter works out every pixel place; the canvas fills,
// strokes and draws at the pixels it is given.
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

// The core's pixel rectangles in Qt's, and back: the same pixels.
QRect toQRect(const forms::PixelRect& r);
forms::PixelRect toPixelRect(const QRect& r);
// The form's client area in pixels.
QSize formPixelSize(const forms::Form& form, const forms::PixelMapping& mapping);

class QtCanvas final : public forms::Canvas {
public:
    // The painter must stay active for the canvas's lifetime. The pictures
    // are borrowed.
    // The mapping gives captions their pixel size.
    QtCanvas(QPainter& painter, const EmbeddedPictures& pictures,
             forms::PixelMapping mapping = forms::PixelMapping());

    void setClip(const forms::PixelRect& r) override;
    void fillRect(const forms::PixelRect& r, forms::Colour c) override;
    void drawShape(const forms::ShapePixels& shape, const forms::ShapeStyle& style) override;
    void drawLine(const forms::LinePixels& line, forms::Colour c) override;
    void drawText(const forms::PixelRect& r, std::string_view text,
                  const forms::TextStyle& style) override;
    void drawImage(const forms::PixelRect& r, int picture, bool stretch) override;

    // The font a caption is drawn in: the named family, or the first of the
    // core's stand-in faces installed when it is missing; its size follows the vertical
    // twip mapping (1 point = 20 twips), so text scales with the window.
    QFont font(const forms::Font& f) const;

private:
    const QStaticText& layout(std::string_view text, const QFont& face, int width,
                              const forms::TextStyle& style) const;

    QPainter& p_;
    const EmbeddedPictures& pictures_;
    forms::PixelMapping map_;
    QRect clip_;
};

// Paints the part of a form inside area (twips) through painter.
void paintArea(QPainter& painter, const forms::Form& form, const EmbeddedPictures& pictures,
               const forms::Rect& area, const forms::PixelMapping& mapping,
               forms::Layer layer = forms::Layer::Whole);

// Paints the form into a painter whose pixel (0, 0) shows the form's pixel
// `origin`, only within region (in the painter's pixels): a window that shows
// one part of the form, its frame say, draws exactly the pixels the whole
// form has there.
void paintPart(QPainter& painter, const forms::Form& form, const EmbeddedPictures& pictures,
               QPoint origin, const QRegion& region, const forms::PixelMapping& mapping,
               forms::Layer layer = forms::Layer::Whole);

// A window's picture of a form's lower layer (see forms::Form::setLayerSplit),
// so that a repaint copies what lies under the moving controls and paints
// only them and what lies above them: the pixels of paintPart at a fraction
// of the work. The window's pixel (0, 0) shows the form's pixel `origin`.
class KeptLayer {
public:
    // Takes note of where the lower layer changed; call before the form's
    // dirty region is cleared.
    void noteChanges(const forms::Form& form, QPoint origin, const forms::PixelMapping& mapping);
    // As paintPart, for a window `size` pixels large. The picture is made at
    // the second paint, and again at the second after the size or origin
    // changed: a first frame does not wait for it.
    void paint(QPainter& painter, const forms::Form& form, const EmbeddedPictures& pictures,
               QPoint origin, QSize size, const QRegion& region,
               const forms::PixelMapping& mapping);

private:
    QImage lower_;
    QSize size_;
    QPoint origin_;
    QRegion stale_;  // in the window's pixels
};

// The whole form on a new image of the given size; pixels outside the form's
// client area are black. An empty or oversized request gives a null image.
QImage renderForm(const forms::Form& form, const EmbeddedPictures& pictures, QSize pixels,
                  const forms::PixelMapping& mapping = forms::PixelMapping());

// Repaints only the given twip rectangles (a form's dirty region, say) onto
// an image the form was rendered on before.
void paintDirty(QImage& image, const forms::Form& form, const EmbeddedPictures& pictures,
                std::span<const forms::Rect> areas,
                const forms::PixelMapping& mapping = forms::PixelMapping());

}  // namespace snakes::qt
