#include "canvas/qt_canvas.h"

#include "canvas/bands.h"
#include "forms/text_layout.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTextOption>
#include <QTransform>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <unordered_map>

namespace snakes::qt {

using forms::Colour;
using forms::FillStyle;
using forms::Twips;

namespace {

constexpr int kLargestImageSide = 20000;
// How many laid-out captions are kept.
constexpr std::size_t kLaidOutCaptions = 1024;
// Until the first setClip, everything may be painted.
constexpr int kUnclipped = 1 << 24;
// The average character of the classic dialog face, in ems; measured on its
// regular weight.
constexpr double kClassicAverageWidth = 0.45;

QColor qColour(Colour c) { return QColor(forms::redOf(c), forms::greenOf(c), forms::blueOf(c)); }

// The fill of a shape: solid, none, or lines in the fill colour with the
// background showing between them.
QBrush fillBrush(const forms::ShapeStyle& s) {
    const QColor c = qColour(s.fillColour);
    switch (s.fill) {
        case FillStyle::Solid: return QBrush(c);
        case FillStyle::Transparent: return QBrush(Qt::NoBrush);
        case FillStyle::HorizontalLines: return QBrush(c, Qt::HorPattern);
        case FillStyle::VerticalLines: return QBrush(c, Qt::VerPattern);
        case FillStyle::UpwardDiagonal: return QBrush(c, Qt::BDiagPattern);    // "/"
        case FillStyle::DownwardDiagonal: return QBrush(c, Qt::FDiagPattern);  // "\"
        case FillStyle::Cross: return QBrush(c, Qt::CrossPattern);
        case FillStyle::DiagonalCross: return QBrush(c, Qt::DiagCrossPattern);
    }
    return QBrush(Qt::NoBrush);
}

// Fonts and laid-out captions, kept per painting thread (the GUI thread) and
// shared by every canvas there, since a widget makes a canvas per repaint.
// Most captions never change; the captions are forgotten when there are
// many, as a countdown's changing text would make them. Both are emptied
// when the application object goes, before Qt's font machinery does.
struct TextCaches {
    std::unordered_map<std::string, QFont> fonts;
    std::unordered_map<std::string, QStaticText> laidOut;
};

TextCaches& textCaches() {
    thread_local TextCaches caches;
    static std::atomic<bool> registered{false};
    if (!registered.load() && QCoreApplication::instance() && !registered.exchange(true))
        qAddPostRoutine([] {
            textCaches().fonts.clear();
            textCaches().laidOut.clear();
        });
    return caches;
}

}  // namespace

// ---- Pixel rectangles ----------------------------------------------------------

QRect toQRect(const forms::PixelRect& r) {
    if (r.empty()) return {};
    return QRect(r.left, r.top, r.width(), r.height());
}

forms::PixelRect toPixelRect(const QRect& r) {
    if (r.isEmpty()) return {};
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

QSize formPixelSize(const forms::Form& form, const forms::PixelMapping& mapping) {
    return QSize(std::max(0, mapping.x(form.root().width())),
                 std::max(0, mapping.y(form.root().height())));
}

// ---- QtCanvas ------------------------------------------------------------------

QtCanvas::QtCanvas(QPainter& painter, const EmbeddedPictures& pictures, forms::PixelMapping mapping)
    : p_(painter),
      pictures_(pictures),
      map_(mapping),
      clip_(QPoint(-kUnclipped, -kUnclipped), QPoint(kUnclipped, kUnclipped)) {
    p_.setBackgroundMode(Qt::TransparentMode);
}

void QtCanvas::setClip(const forms::PixelRect& r) {
    clip_ = toQRect(r);
    p_.setClipRect(clip_);
}

void QtCanvas::fillRect(const forms::PixelRect& r, Colour c) { p_.fillRect(toQRect(r), qColour(c)); }

void QtCanvas::drawShape(const forms::ShapePixels& shape, const forms::ShapeStyle& style) {
    const QRect box = toQRect(shape.box);
    if (box.isEmpty()) return;
    const int border = shape.border;
    const QBrush brush = fillBrush(style);
    const QColor borderColour = qColour(style.borderColour);

    if (shape.outline == forms::Outline::Box) {
        p_.setRenderHint(QPainter::Antialiasing, false);
        if (brush.style() != Qt::NoBrush) p_.fillRect(box, brush);
        if (border > 0)
            for (const forms::PixelRect& strip : shape.borderStrips)
                p_.fillRect(toQRect(strip), borderColour);
        return;
    }

    p_.setRenderHint(QPainter::Antialiasing, true);
    // The pen is centred on its path: the fill reaches the middle of the
    // border ring, so the ring covers the fill's soft edge and no background
    // shows between them.
    const double half = border / 2.0;
    const QRectF path = QRectF(box).adjusted(half, half, -half, -half);
    const double corner = std::max(0.0, shape.cornerRadius - half);
    auto draw = [&](const QRectF& area) {
        if (shape.outline == forms::Outline::Oval)
            p_.drawEllipse(area);
        else
            p_.drawRoundedRect(area, corner, corner);
    };
    if (brush.style() != Qt::NoBrush) {
        // Hatch lines are drawn crisp: smoothing a patterned fill costs
        // twenty times as much and the border ring covers its edge.
        p_.setRenderHint(QPainter::Antialiasing, brush.style() == Qt::SolidPattern);
        p_.setPen(Qt::NoPen);
        p_.setBrush(brush);
        draw(path);
        p_.setRenderHint(QPainter::Antialiasing, true);
    }
    if (border > 0) {
        p_.setPen(QPen(borderColour, border, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p_.setBrush(Qt::NoBrush);
        draw(path);
    }
}

void QtCanvas::drawLine(const forms::LinePixels& line, Colour c) {
    // Through the middle of the end pixels.
    const QPointF a(line.x1 + 0.5, line.y1 + 0.5);
    const QPointF b(line.x2 + 0.5, line.y2 + 0.5);
    p_.setRenderHint(QPainter::Antialiasing, true);
    p_.setPen(QPen(qColour(c), line.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.drawLine(a, b);
}

QFont QtCanvas::font(const forms::Font& f) const {
    const int pixels = map_.fontPixels(f);
    auto& fonts = textCaches().fonts;
    const std::string key = f.name + '\n' + std::to_string(pixels) + (f.bold ? "b" : "");
    auto it = fonts.find(key);
    if (it != fonts.end()) return it->second;

    QStringList families;
    for (const std::string& name : forms::fontFamilies(f)) families << QString::fromStdString(name);
    const QString asked = QString::fromStdString(f.name);
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    // A stand-in face wider than the one asked for is condensed to its
    // width, so captions wrap where the layout expects them to.
    if (QFontInfo(font).family() != asked) {
        const double average = QFontMetricsF(font).averageCharWidth() / pixels;
        if (average > kClassicAverageWidth)
            font.setStretch(std::clamp(
                static_cast<int>(std::lround(100 * kClassicAverageWidth / average)), 75, 100));
    }
    font.setBold(f.bold);
    return fonts.emplace(key, font).first->second;
}

void QtCanvas::drawText(const forms::PixelRect& r, std::string_view text,
                        const forms::TextStyle& style) {
    const QRect box = toQRect(r);
    if (box.isEmpty() || text.empty()) return;
    const QFont face = style.font ? font(*style.font) : font(forms::Font{});
    const QStaticText& laid = layout(text, face, box.width(), style);

    // A caption stays inside its control.
    p_.setClipRect(box, Qt::IntersectClip);
    p_.setFont(face);
    p_.setPen(qColour(style.colour));
    p_.drawStaticText(box.topLeft() + QPoint(style.shift, style.shift), laid);
    p_.setClipRect(clip_);
}

const QStaticText& QtCanvas::layout(std::string_view text, const QFont& face, int width,
                                    const forms::TextStyle& style) const {
    auto& laidOut = textCaches().laidOut;
    std::string key(text);
    key += '\n';
    key += face.key().toStdString();
    key += '\n' + std::to_string(width) +
           static_cast<char>('0' + static_cast<int>(style.alignment)) + (style.wrap ? "w" : "");
    auto it = laidOut.find(key);
    if (it != laidOut.end()) return it->second;
    if (laidOut.size() >= kLaidOutCaptions) laidOut.clear();

    QTextOption option;
    switch (style.alignment) {
        case forms::Alignment::Left: option.setAlignment(Qt::AlignLeft); break;
        case forms::Alignment::Right: option.setAlignment(Qt::AlignRight); break;
        case forms::Alignment::Center: option.setAlignment(Qt::AlignHCenter); break;
    }
    option.setWrapMode(style.wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    QStaticText laid(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    laid.setTextFormat(Qt::PlainText);
    laid.setTextOption(option);
    laid.setTextWidth(width);
    laid.prepare(QTransform(), face);
    return laidOut.emplace(std::move(key), std::move(laid)).first->second;
}

void QtCanvas::drawImage(const forms::PixelRect& r, int picture, bool stretch) {
    const QRect box = toQRect(r);
    if (box.isEmpty()) return;
    if (stretch) {
        // Scaled once to the size it is drawn at, then drawn unscaled.
        const QImage& image = pictures_.scaled(picture, box.size());
        if (!image.isNull()) p_.drawImage(box.topLeft(), image);
        return;
    }
    const QImage& image = pictures_.image(picture);
    if (image.isNull()) return;
    // At its own size from the top left corner, cut at the control's edges.
    p_.setClipRect(box, Qt::IntersectClip);
    p_.drawImage(box.topLeft(), image);
    p_.setClipRect(clip_);
}

// ---- Whole forms and dirty regions -------------------------------------------

void paintArea(QPainter& painter, const forms::Form& form, const EmbeddedPictures& pictures,
               const forms::Rect& area, const forms::PixelMapping& mapping, forms::Layer layer) {
    QtCanvas canvas(painter, pictures, mapping);
    forms::paintForm(form, canvas, area, mapping, layer);
}

void paintPart(QPainter& painter, const forms::Form& form, const EmbeddedPictures& pictures,
               QPoint origin, const QRegion& region, const forms::PixelMapping& mapping,
               forms::Layer layer) {
    painter.save();
    painter.translate(-origin);
    for (const QRect& r : region)
        paintArea(painter, form, pictures, mapping.twips(toPixelRect(r.translated(origin))),
                  mapping, layer);
    painter.restore();
}

void KeptLayer::noteChanges(const forms::Form& form, QPoint origin,
                            const forms::PixelMapping& mapping) {
    for (const forms::Rect& r : form.lowerDirty())
        stale_ += toQRect(mapping.rect(r)).translated(-origin);
    // A window nobody repaints for long keeps one rectangle, not hundreds.
    constexpr int kStaleParts = 64;
    if (stale_.rectCount() > kStaleParts) stale_ = stale_.boundingRect();
}

void KeptLayer::paint(QPainter& painter, const forms::Form& form, const EmbeddedPictures& pictures,
                      QPoint origin, QSize size, const QRegion& region,
                      const forms::PixelMapping& mapping) {
    if (!form.layerSplit()) {
        paintPart(painter, form, pictures, origin, region, mapping);
        return;
    }
    if (size != size_ || origin != origin_) {
        // The first paint at a new place shows at once, painted whole; the
        // picture is made at the next.
        size_ = size;
        origin_ = origin;
        lower_ = QImage();
        paintPart(painter, form, pictures, origin, region, mapping);
        return;
    }
    if (lower_.isNull()) {
        lower_ = QImage(size, QImage::Format_RGB32);
        stale_ = QRegion(lower_.rect());
    }
    stale_ &= QRegion(lower_.rect());
    if (!stale_.isEmpty()) {
        QPainter lower(&lower_);
        paintPart(lower, form, pictures, origin, stale_, mapping, forms::Layer::Lower);
        stale_ = QRegion();
    }
    for (const QRect& r : region)
        forEachBand(r, [&](const QRect& band) { painter.drawImage(band.topLeft(), lower_, band); });
    paintPart(painter, form, pictures, origin, region, mapping, forms::Layer::Upper);
}

QImage renderForm(const forms::Form& form, const EmbeddedPictures& pictures, QSize pixels,
                  const forms::PixelMapping& mapping) {
    if (pixels.isEmpty() || pixels.width() > kLargestImageSide ||
        pixels.height() > kLargestImageSide)
        return {};
    QImage image(pixels, QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(Qt::black);
    QPainter painter(&image);
    paintArea(painter, form, pictures, mapping.twips(toPixelRect(image.rect())), mapping);
    return image;
}

void paintDirty(QImage& image, const forms::Form& form, const EmbeddedPictures& pictures,
                std::span<const forms::Rect> areas, const forms::PixelMapping& mapping) {
    if (image.isNull() || areas.empty()) return;
    QPainter painter(&image);
    for (const forms::Rect& area : areas)
        if (!area.empty()) paintArea(painter, form, pictures, area, mapping);
}

}  // namespace snakes::qt
