#include "canvas/qt_canvas.h"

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
using forms::ShapeKind;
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

int toPixel(double twips, double tpp) {
    constexpr double kFar = 1 << 30;
    return static_cast<int>(std::clamp(std::floor(twips / tpp + 0.5), -kFar, kFar));
}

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

bool isOval(ShapeKind k) { return k == ShapeKind::Oval || k == ShapeKind::Circle; }
bool isRounded(ShapeKind k) {
    return k == ShapeKind::RoundedRectangle || k == ShapeKind::RoundedSquare;
}
bool isSquare(ShapeKind k) {
    return k == ShapeKind::Square || k == ShapeKind::Circle || k == ShapeKind::RoundedSquare;
}

}  // namespace

// ---- TwipMapping ---------------------------------------------------------------

QRect TwipMapping::rect(const forms::Rect& r) const {
    const forms::PixelRect px = map_.rect(r);
    if (px.empty()) return {};
    return QRect(px.left, px.top, px.right - px.left, px.bottom - px.top);
}

forms::Rect TwipMapping::twips(const QRect& px) const {
    if (px.isEmpty()) return {};
    return map_.twips({px.left(), px.top(), px.left() + px.width(), px.top() + px.height()});
}

QSize TwipMapping::size(const forms::Form& form) const {
    return QSize(std::max(0, x(form.root().width())), std::max(0, y(form.root().height())));
}

// ---- QtCanvas ------------------------------------------------------------------

QtCanvas::QtCanvas(QPainter& painter, const PictureSet& pictures, TwipMapping mapping)
    : p_(painter),
      pictures_(pictures),
      map_(mapping),
      clip_(QPoint(-kUnclipped, -kUnclipped), QPoint(kUnclipped, kUnclipped)) {
    p_.setBackgroundMode(Qt::TransparentMode);
}

void QtCanvas::setClip(const forms::Rect& r) {
    clip_ = map_.rect(r);
    p_.setClipRect(clip_);
}

void QtCanvas::fillRect(const forms::Rect& r, Colour c) {
    // Cut to the clip first: the painter would, but only after it has
    // planned the work for the whole rectangle.
    const QRect box = map_.rect(r).intersected(clip_);
    if (!box.isEmpty()) p_.fillRect(box, qColour(c));
}

void QtCanvas::drawShape(const forms::Rect& r, const forms::ShapeStyle& style) {
    // Squares and circles take the smaller side, centred in the bounds.
    QRect box;
    if (isSquare(style.kind)) {
        const double side = std::min(r.width(), r.height());
        const double left = r.left + (r.width() - side) / 2.0;
        const double top = r.top + (r.height() - side) / 2.0;
        const int l = toPixel(left, map_.twipsPerPixelX());
        const int t = toPixel(top, map_.twipsPerPixelY());
        box = QRect(l, t, toPixel(left + side, map_.twipsPerPixelX()) - l,
                    toPixel(top + side, map_.twipsPerPixelY()) - t);
    } else {
        box = map_.rect(r);
    }
    if (box.width() <= 0 || box.height() <= 0) return;

    // The border lies inside the bounds; it can fill the shape but no more.
    const int border = style.border ? std::clamp(style.borderWidth, 0,
                                                 (std::min(box.width(), box.height()) + 1) / 2)
                                    : 0;
    const QBrush brush = fillBrush(style);
    const QColor borderColour = qColour(style.borderColour);

    if (!isOval(style.kind) && !isRounded(style.kind)) {
        p_.setRenderHint(QPainter::Antialiasing, false);
        if (brush.style() != Qt::NoBrush) p_.fillRect(box, brush);
        if (border > 0) {
            const int w = box.width(), h = box.height();
            p_.fillRect(QRect(box.left(), box.top(), w, border), borderColour);
            p_.fillRect(QRect(box.left(), box.bottom() - border + 1, w, border), borderColour);
            p_.fillRect(QRect(box.left(), box.top(), border, h), borderColour);
            p_.fillRect(QRect(box.right() - border + 1, box.top(), border, h), borderColour);
        }
        return;
    }

    p_.setRenderHint(QPainter::Antialiasing, true);
    // The fill reaches the middle of the border ring, so the ring covers the
    // fill's soft edge and no background shows between them.
    const double half = border / 2.0;
    const QRectF path = QRectF(box).adjusted(half, half, -half, -half);
    const double radius = isRounded(style.kind) ? std::min(box.width(), box.height()) / 6.0 : 0.0;
    auto draw = [&](const QRectF& area) {
        if (isOval(style.kind))
            p_.drawEllipse(area);
        else
            p_.drawRoundedRect(area, std::max(0.0, radius - half), std::max(0.0, radius - half));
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

void QtCanvas::drawLine(Twips x1, Twips y1, Twips x2, Twips y2, Colour c, int widthPx) {
    const int width = std::max(1, widthPx);
    // Through the middle of the end pixels.
    const QPointF a(map_.x(x1) + 0.5, map_.y(y1) + 0.5);
    const QPointF b(map_.x(x2) + 0.5, map_.y(y2) + 0.5);
    // A line wholly outside the area being painted costs nothing.
    const int reach = width / 2 + 2;
    const QRect extent = QRect(QPoint(static_cast<int>(std::min(a.x(), b.x())),
                                      static_cast<int>(std::min(a.y(), b.y()))),
                               QPoint(static_cast<int>(std::max(a.x(), b.x())),
                                      static_cast<int>(std::max(a.y(), b.y()))))
                             .adjusted(-reach, -reach, reach, reach);
    if (!extent.intersects(clip_)) return;
    p_.setRenderHint(QPainter::Antialiasing, true);
    p_.setPen(QPen(qColour(c), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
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

void QtCanvas::drawText(const forms::Rect& r, std::string_view text,
                        const forms::TextStyle& style) {
    const QRect box = map_.rect(r);
    if (box.isEmpty() || text.empty()) return;
    const QFont face = style.font ? font(*style.font) : font(forms::Font{});
    const QStaticText& laid = layout(text, face, box.width(), style);

    // A caption stays inside its control.
    p_.setClipRect(box, Qt::IntersectClip);
    p_.setFont(face);
    if (style.enabled) {
        p_.setPen(qColour(style.colour));
        p_.drawStaticText(box.topLeft(), laid);
    } else {
        // Disabled: engraved, a light copy a pixel down and right under a
        // grey one.
        p_.setPen(QColor(255, 255, 255));
        p_.drawStaticText(box.topLeft() + QPoint(1, 1), laid);
        p_.setPen(QColor(128, 128, 128));
        p_.drawStaticText(box.topLeft(), laid);
    }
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

void QtCanvas::drawImage(const forms::Rect& r, int picture, bool stretch) {
    const QRect box = map_.rect(r);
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

void paintArea(QPainter& painter, const forms::Form& form, const PictureSet& pictures,
               const forms::Rect& area, const TwipMapping& mapping) {
    QtCanvas canvas(painter, pictures, mapping);
    forms::paintForm(form, canvas, area);
}

void paintPart(QPainter& painter, const forms::Form& form, const PictureSet& pictures,
               QPoint origin, const QRegion& region, const TwipMapping& mapping) {
    painter.save();
    painter.translate(-origin);
    for (const QRect& r : region)
        paintArea(painter, form, pictures, mapping.twips(r.translated(origin)), mapping);
    painter.restore();
}

QImage renderForm(const forms::Form& form, const PictureSet& pictures, QSize pixels,
                  double twipsPerPixelX, double twipsPerPixelY) {
    if (pixels.isEmpty() || pixels.width() > kLargestImageSide ||
        pixels.height() > kLargestImageSide)
        return {};
    QImage image(pixels, QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(Qt::black);
    const TwipMapping mapping(twipsPerPixelX, twipsPerPixelY);
    QPainter painter(&image);
    paintArea(painter, form, pictures, mapping.twips(image.rect()), mapping);
    return image;
}

void paintDirty(QImage& image, const forms::Form& form, const PictureSet& pictures,
                std::span<const forms::Rect> areas, double twipsPerPixelX, double twipsPerPixelY) {
    if (image.isNull() || areas.empty()) return;
    const TwipMapping mapping(twipsPerPixelX, twipsPerPixelY);
    QPainter painter(&image);
    for (const forms::Rect& area : areas)
        if (!area.empty()) paintArea(painter, form, pictures, area, mapping);
}

}  // namespace snakes::qt
