#include "app/game_view.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>

#include "canvas/bands.h"

namespace snakes::qt {

GameView::GameView(App& app, const EmbeddedPictures& pictures, forms::PixelMapping mapping,
                   bool takesFocus, QWidget* parent)
    : QWidget(parent), app_(app), pictures_(pictures), mapping_(mapping) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(takesFocus);
    setFocusPolicy(takesFocus ? Qt::StrongFocus : Qt::NoFocus);
    setWindowTitle(QString::fromStdString(app.window().form.root().caption()));
}

QTransform GameView::toWidget() const {
    return view_ * QTransform::fromTranslate(-place_.left(), -place_.top());
}

void GameView::flushChanges(bool now) {
    forms::Form& form = app_.window().form;
    if (form.dirty().empty()) return;
    if (backdrop_) followFrame();
    QRegion region;
    const QTransform t = toWidget();
    for (const forms::Rect& r : form.dirty()) {
        if (design_)  // a scaled edge may touch one more pixel
            region += t.mapRect(QRectF(toQRect(mapping_.rect(r))))
                          .toAlignedRect()
                          .adjusted(-1, -1, 1, 1);
        else
            region += toQRect(mapping_.rect(r)).translated(-place_.topLeft());
    }
    region &= rect();
    if (!design_) kept_.noteChanges(form, place_.topLeft(), mapping_);
    form.clearDirty();
    if (now && isVisible())
        repaint(region);
    else
        update(region);
}

void GameView::showOver(BackdropWindow& backdrop) {
    backdrop_ = &backdrop;
    winId();
    windowHandle()->setParent(&backdrop);
    backdrop.onPointer = [this](forms::PointerAction action, Qt::MouseButton button, QPointF at) {
        pointer(action, button, at - QPointF(place_.topLeft()));
    };
    backdrop.onKey = [this](QKeyEvent& e) { key(e); };
    backdrop.onResized = [this] { placeView(); };
    backdrop.onCloseRequest = [this] { closeRequest(); };
    placeView();
    app_.window().form.clearDirty();
    show();
}

void GameView::fitInto(QSize design) {
    design_ = design.isEmpty() ? QSize(1, 1) : design;
    if (backdrop_) placeView();
}

void GameView::placeView() {
    if (!backdrop_) return;
    view_ = QTransform();
    if (design_) {
        const QSize room = backdrop_->size();
        const double scale = std::min(static_cast<double>(room.width()) / design_->width(),
                                      static_cast<double>(room.height()) / design_->height());
        view_ = QTransform(scale, 0, 0, scale, (room.width() - design_->width() * scale) / 2,
                           (room.height() - design_->height() * scale) / 2);
    }
    place_ = QRect();  // placed afresh
    followFrame();
}

void GameView::followFrame() {
    const forms::Colour c = app_.window().form.root().backColour();
    backdrop_->setColour(QColor(forms::redOf(c), forms::greenOf(c), forms::blueOf(c)));
    const QRect framePixels = toQRect(mapping_.rect(app_.boardFramePlace()));
    const QRect place =
        design_ ? view_.mapRect(QRectF(framePixels)).toAlignedRect() : framePixels;
    if (place == place_) return;
    place_ = place;
    setGeometry(place);
    update();
}

void GameView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const forms::Form& form = app_.window().form;
    if (design_ && backdrop_) {
        // Scaled: each repainted pixel is drawn from the form's pixels around
        // it; edges the frame covers in part show the form's colour.
        const QTransform t = toWidget();
        const QTransform back = t.inverted();
        const QRect whole(QPoint(0, 0), *design_);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setTransform(t);
        for (const QRect& changed : event->region()) {
            forEachBand(changed, [&](const QRect& r) {
                const QRect area =
                    back.mapRect(QRectF(r)).toAlignedRect().adjusted(-1, -1, 1, 1) & whole;
                if (!area.isEmpty())
                    paintArea(painter, form, pictures_, mapping_.twips(toPixelRect(area)), mapping_);
            });
        }
    } else {
        // This widget's pixels lie at place_ in the form's (0, 0 in the
        // preview).
        kept_.paint(painter, form, pictures_, place_.topLeft(), size(), event->region(), mapping_);
    }
    if (!painted_) {
        painted_ = true;
        if (firstFrame) firstFrame();
    }
}

namespace {

forms::MouseButton formButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton: return forms::MouseButton::Left;
        case Qt::RightButton: return forms::MouseButton::Right;
        case Qt::MiddleButton: return forms::MouseButton::Middle;
        default: return forms::MouseButton::Other;
    }
}

}  // namespace

void GameView::pointer(forms::PointerAction action, Qt::MouseButton button, QPointF at) {
    const QPointF inForm = toWidget().inverted().map(at);
    app_.pointer({action, formButton(button), mapping_.twipsX(inForm.x()),
                  mapping_.twipsY(inForm.y())});
    handled();
}

void GameView::handled() {
    if (afterInput) afterInput();
}

// A widget is told of a double click's second press by the double-click
// event alone.
void GameView::mousePressEvent(QMouseEvent* e) {
    pointer(forms::PointerAction::Press, e->button(), e->position());
}
void GameView::mouseReleaseEvent(QMouseEvent* e) {
    pointer(forms::PointerAction::Release, e->button(), e->position());
}
void GameView::mouseDoubleClickEvent(QMouseEvent* e) {
    pointer(forms::PointerAction::DoublePress, e->button(), e->position());
}
void GameView::mouseMoveEvent(QMouseEvent* e) {
    pointer(forms::PointerAction::Move, Qt::NoButton, e->position());
}

void GameView::key(QKeyEvent& e) {
    // Keys that come while the password is asked for, whichever of the
    // saver's windows they reach (another program may have moved the focus;
    // they may have been typed before the prompt was on screen), are typed
    // into the prompt.
    if (app_.timersHeld() && keyWhileChecked) {
        keyWhileChecked(e);
        return;
    }
    app_.keyDown(e.key());
    handled();
}

void GameView::keyPressEvent(QKeyEvent* e) { key(*e); }

void GameView::closeEvent(QCloseEvent* e) {
    e->ignore();
    QMetaObject::invokeMethod(this, &GameView::closeRequest, Qt::QueuedConnection);
}

void GameView::closeRequest() {
    // The core decides: input in the full-screen run, the end elsewhere.
    if (app_.closeRequest()) {
        if (closeEnds) closeEnds();
        return;
    }
    handled();
}

void GameView::resizeEvent(QResizeEvent*) {
    update();
    if (backdrop_) return;  // the frame's size, not the form's
    // The preview: the whole game window follows the host window's size.
    app_.resize(mapping_.twipsX(width()), mapping_.twipsY(height()));
    handled();
}

}  // namespace snakes::qt
