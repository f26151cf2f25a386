#include "app/game_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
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
    QRegion region;
    for (const forms::Rect& r : form.dirty()) region += mapping_.rect(r);
    form.clearDirty();
    if (now && isVisible())
        repaint(region);
    else
        update(region);
}

void GameWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& r : event->region())
        paintArea(painter, app_.window().form, pictures_, mapping_.twips(r), mapping_);
    if (!painted_) {
        painted_ = true;
        if (firstFrame) firstFrame();
    }
}

void GameWidget::pointer(App::Pointer what, QPointF at) {
    if (!takesInput_) return;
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
    app_.resize(static_cast<forms::Twips>(std::lround(width() * mapping_.twipsPerPixelX())),
                static_cast<forms::Twips>(std::lround(height() * mapping_.twipsPerPixelY())));
    update();
    handled();
}

}  // namespace snakes::qt
