#include "app/backdrop_window.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlatformSurfaceEvent>
#include <cstdlib>
#include <xcb/xcb.h>

namespace snakes::qt {

namespace {

xcb_connection_t* xConnection() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

}  // namespace

BackdropWindow::BackdropWindow() { setSurfaceType(QSurface::RasterSurface); }

BackdropWindow::~BackdropWindow() = default;

void BackdropWindow::setColour(QColor colour) {
    if (colour == colour_) return;
    colour_ = colour;
    applyColour();
}

void BackdropWindow::applyColour() {
    if (!handle()) return;  // set when the window is made
    xcb_connection_t* c = xConnection();
    if (!c) {
        if (isExposed()) exposeEvent(nullptr);
        return;
    }
    const auto window = static_cast<xcb_window_t>(winId());
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // The pixel of that colour in the screen's colour map.
    uint32_t pixel = screen->black_pixel;
    const auto channel = [](int v) { return static_cast<uint16_t>(v * 257); };
    if (auto* r = xcb_alloc_color_reply(
            c,
            xcb_alloc_color(c, screen->default_colormap, channel(colour_.red()),
                            channel(colour_.green()), channel(colour_.blue())),
            nullptr)) {
        pixel = r->pixel;
        std::free(r);
    }
    xcb_change_window_attributes(c, window, XCB_CW_BACK_PIXEL, &pixel);
    xcb_clear_area(c, 0, window, 0, 0, 0, 0);
    xcb_flush(c);
}

void BackdropWindow::exposeEvent(QExposeEvent*) {
    // The X server fills what is exposed with the window's background.
    if (!isExposed() || xConnection()) return;
    if (!fallback_) fallback_ = std::make_unique<QBackingStore>(this);
    const QRect all(QPoint(0, 0), size());
    fallback_->resize(size());
    fallback_->beginPaint(all);
    {
        QPainter p(fallback_->paintDevice());
        p.fillRect(all, colour_);
    }
    fallback_->endPaint();
    fallback_->flush(all);
}

void BackdropWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    const auto answer = [this] {
        if (onCloseRequest) onCloseRequest();
    };
    QMetaObject::invokeMethod(this, answer, Qt::QueuedConnection);
}

void BackdropWindow::resizeEvent(QResizeEvent*) {
    if (onResized) onResized();
}

bool BackdropWindow::event(QEvent* e) {
    switch (e->type()) {
        case QEvent::PlatformSurface:
            if (static_cast<QPlatformSurfaceEvent*>(e)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceCreated)
                applyColour();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            if (!onPointer) break;
            auto* m = static_cast<QMouseEvent*>(e);
            // A window, unlike a widget, gets a double click's second press
            // twice: as a press marked as making a double click, then as the
            // double click itself. The double click alone stands for it.
            if (e->type() == QEvent::MouseButtonPress &&
                m->flags().testFlag(Qt::MouseEventCreatedDoubleClick))
                return true;
            const forms::PointerAction action =
                e->type() == QEvent::MouseButtonPress         ? forms::PointerAction::Press
                : e->type() == QEvent::MouseButtonRelease     ? forms::PointerAction::Release
                : e->type() == QEvent::MouseButtonDblClick    ? forms::PointerAction::DoublePress
                                                              : forms::PointerAction::Move;
            onPointer(action, m->button(), m->position());
            return true;
        }
        case QEvent::KeyPress:
            if (onKey) {
                onKey(*static_cast<QKeyEvent*>(e));
                return true;
            }
            break;
        default: break;
    }
    return QWindow::event(e);
}

}  // namespace snakes::qt
