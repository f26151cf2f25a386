#include "app/game_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

namespace snakes::qt {

GameWidget::GameWidget(App& app, const PictureSet& pictures, TwipMapping mapping, bool takesInput,
                       QWidget* parent)
    : QWidget(parent),
      app_(app),
      pictures_(pictures),
      mapping_(mapping),
      takesInput_(takesInput) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(takesInput);
    setFocusPolicy(takesInput ? Qt::StrongFocus : Qt::NoFocus);
    setWindowTitle(QString::fromStdString(app.window().form.root().caption()));
}

void GameWidget::flushChanges(bool now) {
    forms::Form& form = app_.window().form;
    if (form.dirty().empty()) return;
    if (backdrop_) followFrame();
    QRegion region;
    for (const forms::Rect& r : form.dirty()) {
        if (design_)  // a scaled edge may touch one more pixel
            region += fit_.mapRect(QRectF(mapping_.rect(r))).toAlignedRect().adjusted(-1, -1, 1, 1);
        else
            region += mapping_.rect(r).translated(-offset_);
    }
    if (backdrop_) region &= rect();
    form.clearDirty();
    if (now && isVisible())
        repaint(region);
    else
        update(region);
}

void GameWidget::fitInto(QSize design) {
    design_ = design.isEmpty() ? QSize(1, 1) : design;
    placeFitted();
    update();
}

void GameWidget::showOver(BackdropWindow& backdrop) {
    backdrop_ = &backdrop;
    winId();
    windowHandle()->setParent(&backdrop);
    backdrop.onPointer = [this](App::Pointer what, QPointF at) {
        pointer(what, at - QPointF(offset_));
    };
    backdrop.onKey = [this](int key) {
        if (!takesInput_) return;
        app_.keyDown(key);
        handled();
    };
    followFrame();
    app_.window().form.clearDirty();
    show();
}

void GameWidget::followFrame() {
    const forms::Control& frame = *app_.window().fr1;
    const forms::Colour c = app_.window().form.root().backColour();
    backdrop_->setColour(QColor(forms::redOf(c), forms::greenOf(c), forms::blueOf(c)));
    const QRect place = mapping_.rect(frame.bounds());
    if (place == QRect(offset_, size())) return;
    offset_ = place.topLeft();
    setGeometry(place);
    update();
}

void GameWidget::placeFitted() {
    if (!design_) return;
    const double scale = std::min(static_cast<double>(width()) / design_->width(),
                                  static_cast<double>(height()) / design_->height());
    const double w = design_->width() * scale;
    const double h = design_->height() * scale;
    const double left = (width() - w) / 2;
    const double top = (height() - h) / 2;
    fit_ = QTransform(scale, 0, 0, scale, left, top);
    fitted_ = QRectF(left, top, w, h).toAlignedRect() & rect();
    // The bars reach under the game's edge pixels, which the game then
    // paints over as far as it covers them.
    const int l = static_cast<int>(std::ceil(left));
    const int t = static_cast<int>(std::ceil(top));
    inner_ = QRect(QPoint(l, t), QPoint(static_cast<int>(std::floor(left + w)) - 1,
                                        static_cast<int>(std::floor(top + h)) - 1));
}

void GameWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (design_) {
        for (const QRect& r : event->region() - QRegion(inner_)) painter.fillRect(r, Qt::black);
        const QRect whole(QPoint(0, 0), *design_);
        const QTransform back = fit_.inverted();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setTransform(fit_);
        for (const QRect& r : event->region() & fitted_) {
            const QRect area = back.mapRect(QRectF(r)).toAlignedRect().adjusted(-1, -1, 1, 1) & whole;
            if (!area.isEmpty())
                paintArea(painter, app_.window().form, pictures_, mapping_.twips(area), mapping_);
        }
    } else {
        // Over a backdrop this widget's pixels lie at offset_ in the form's.
        paintPart(painter, app_.window().form, pictures_, offset_, event->region(), mapping_);
    }
    if (!painted_) {
        painted_ = true;
        if (firstFrame) firstFrame();
    }
}

void GameWidget::pointer(App::Pointer what, QPointF at) {
    if (!takesInput_) return;
    at += QPointF(offset_);
    const auto x = static_cast<forms::Twips>(std::lround(at.x() * mapping_.twipsPerPixelX()));
    const auto y = static_cast<forms::Twips>(std::lround(at.y() * mapping_.twipsPerPixelY()));
    app_.pointer(what, x, y);
    handled();
}

void GameWidget::handled() {
    if (afterInput) afterInput();
}

void GameWidget::mousePressEvent(QMouseEvent* e) { pointer(App::Pointer::Down, e->position()); }
void GameWidget::mouseReleaseEvent(QMouseEvent* e) { pointer(App::Pointer::Click, e->position()); }
void GameWidget::mouseDoubleClickEvent(QMouseEvent* e) {
    pointer(App::Pointer::DoubleClick, e->position());
}
void GameWidget::mouseMoveEvent(QMouseEvent* e) { pointer(App::Pointer::Move, e->position()); }

void GameWidget::keyPressEvent(QKeyEvent* e) {
    if (!takesInput_) return;
    app_.keyDown(e->key());
    handled();
}

void GameWidget::resizeEvent(QResizeEvent*) {
    if (backdrop_) {  // the frame's size, not the form's
        update();
        return;
    }
    if (design_) {
        placeFitted();
        update();
        return;
    }
    app_.resize(static_cast<forms::Twips>(std::lround(width() * mapping_.twipsPerPixelX())),
                static_cast<forms::Twips>(std::lround(height() * mapping_.twipsPerPixelY())));
    update();
    handled();
}

}  // namespace snakes::qt
