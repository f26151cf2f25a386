#include "app/foreign_window.h"

#include <QGuiApplication>
#include <cstdlib>
#include <xcb/xcb.h>

namespace snakes::qt {

namespace {

xcb_connection_t* connection() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

std::optional<QSize> sizeOn(xcb_connection_t* c, quint32 window) {
    xcb_generic_error_t* error = nullptr;
    xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), &error);
    std::free(error);
    if (!g) return std::nullopt;
    QSize size(g->width, g->height);
    std::free(g);
    return size;
}

}  // namespace

std::optional<QSize> foreignWindowSize(quint32 window) {
    xcb_connection_t* c = connection();
    if (!c || window == 0) return std::nullopt;
    return sizeOn(c, window);
}

quint32 rootWindow() {
    xcb_connection_t* c = connection();
    if (!c) return 0;
    const xcb_setup_t* setup = xcb_get_setup(c);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    return it.rem ? it.data->root : 0;
}

ForeignWindowWatch::ForeignWindowWatch(quint32 window, QObject* parent)
    : QObject(parent), window_(window) {
    // The filter is in place before any event of the window can be
    // dispatched: events are handed out only by the event loop.
    qApp->installNativeEventFilter(this);
    xcb_connection_t* c = connection();
    if (!c || window == 0) return;
    // Subscribe first. Add structure events to whatever this connection
    // already asked for; a window that no longer exists refuses the request.
    uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_generic_error_t* error = nullptr;
    xcb_get_window_attributes_reply_t* a =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), &error);
    std::free(error);
    if (!a) return;
    mask |= a->your_event_mask;
    std::free(a);
    error = xcb_request_check(
        c, xcb_change_window_attributes_checked(c, window, XCB_CW_EVENT_MASK, &mask));
    if (error) {
        std::free(error);
        return;
    }
    // Then look: from here on a destruction arrives as an event.
    size_ = sizeOn(c, window);
}

ForeignWindowWatch::~ForeignWindowWatch() {
    if (qApp) qApp->removeNativeEventFilter(this);
}

bool ForeignWindowWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    auto* ev = static_cast<xcb_generic_event_t*>(message);
    switch (ev->response_type & ~0x80) {
        case XCB_CONFIGURE_NOTIFY: {
            auto* e = reinterpret_cast<xcb_configure_notify_event_t*>(ev);
            if (e->window == window_ && e->event == window_) emit resized(QSize(e->width, e->height));
            break;
        }
        case XCB_DESTROY_NOTIFY: {
            auto* e = reinterpret_cast<xcb_destroy_notify_event_t*>(ev);
            if (e->window == window_) emit gone();
            break;
        }
        default:
            break;
    }
    return false;
}

}  // namespace snakes::qt
