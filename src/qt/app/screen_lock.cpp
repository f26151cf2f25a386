#include "app/screen_lock.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <xcb/xcb.h>

namespace snakes::qt {

namespace {

constexpr int kRetryMs = 100;

xcb_connection_t* connection() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootOf(xcb_connection_t* c) {
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    return it.rem ? it.data->root : XCB_NONE;
}

}  // namespace

ScreenLock::ScreenLock(QWidget* saver) : saver_(saver) {
    retry_.setInterval(kRetryMs);
    connect(&retry_, &QTimer::timeout, this, [this] { grab(); });
}

ScreenLock::~ScreenLock() {
    if (qApp && started_) qApp->removeNativeEventFilter(this);
}

void ScreenLock::start() {
    xcb_connection_t* c = connection();
    if (!c || started_) return;
    started_ = true;
    qApp->installNativeEventFilter(this);
    // Word of every window mapped or restacked on the screen.
    const xcb_window_t root = rootOf(c);
    xcb_generic_error_t* error = nullptr;
    xcb_get_window_attributes_reply_t* a =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root), &error);
    std::free(error);
    uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (a) {
        mask |= a->your_event_mask;
        std::free(a);
    }
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    grab();
    raise();
}

void ScreenLock::setPrompt(QWidget* prompt) {
    prompt_ = prompt;
    if (!started_) return;
    // Grabbing again what this program already holds changes how events are
    // reported without letting go in between.
    keyboard_ = pointer_ = false;
    grab();
    raise();
    if (xcb_connection_t* c = connection(); c && prompt_) {
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(prompt_->winId()),
                            XCB_CURRENT_TIME);
        xcb_flush(c);
    }
}

// Both grabs belong to the saver's window, which stays mapped for the whole
// run, so they never lapse when the prompt goes away. Without a prompt every
// event is reported to the saver's window; with one, events over this
// program's own windows reach them (the prompt's field and buttons), and
// events anywhere else still come to the saver.
void ScreenLock::grab() {
    xcb_connection_t* c = connection();
    if (!c) return;
    const auto window = static_cast<xcb_window_t>(saver_->winId());
    const uint8_t ownerEvents = prompt_ ? 1 : 0;
    xcb_grab_keyboard_cookie_t k{};
    xcb_grab_pointer_cookie_t p{};
    if (!keyboard_)
        k = xcb_grab_keyboard(c, ownerEvents, window, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC,
                              XCB_GRAB_MODE_ASYNC);
    if (!pointer_)
        p = xcb_grab_pointer(c, ownerEvents, window,
                             XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                                 XCB_EVENT_MASK_POINTER_MOTION,
                             XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE,
                             XCB_CURRENT_TIME);
    if (!keyboard_) {
        xcb_generic_error_t* error = nullptr;
        if (auto* r = xcb_grab_keyboard_reply(c, k, &error)) {
            keyboard_ = r->status == XCB_GRAB_STATUS_SUCCESS;
            std::free(r);
        }
        std::free(error);
    }
    if (!pointer_) {
        xcb_generic_error_t* error = nullptr;
        if (auto* r = xcb_grab_pointer_reply(c, p, &error)) {
            pointer_ = r->status == XCB_GRAB_STATUS_SUCCESS;
            std::free(r);
        }
        std::free(error);
    }
    if (keyboard_ && pointer_) {
        if (retry_.isActive()) raise();  // held at last: the top is this saver's now
        retry_.stop();
    } else if (!retry_.isActive()) {
        retry_.start();
    }
}

QWindow* ScreenLock::topWindow() const {
    // The saver's window may lie inside another of this program's (its
    // backdrop).
    QWindow* top = saver_->window()->windowHandle();
    while (top && top->parent()) top = top->parent();
    return top;
}

void ScreenLock::raise() {
    xcb_connection_t* c = connection();
    if (!c) return;
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    const QWindow* top = topWindow();
    xcb_configure_window(c, static_cast<xcb_window_t>(top ? top->winId() : saver_->winId()),
                         XCB_CONFIG_WINDOW_STACK_MODE, &above);
    if (prompt_)
        xcb_configure_window(c, static_cast<xcb_window_t>(prompt_->winId()),
                             XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_flush(c);
}

// Windows this connection made carry its resource-id base.
bool ScreenLock::ours(quint32 window) const {
    xcb_connection_t* c = connection();
    if (!c) return false;
    const xcb_setup_t* setup = xcb_get_setup(c);
    return (window & ~setup->resource_id_mask) == setup->resource_id_base;
}

void ScreenLock::keepMapped(quint32 window) {
    xcb_connection_t* c = connection();
    if (!c) return;
    // Only a window this program still shows: the prompt that goes away is
    // hidden by the program itself first.
    bool mapped = false;
    const auto keep = [&](quint32 id, bool shown) {
        if (id != window || !shown) return;
        xcb_map_window(c, static_cast<xcb_window_t>(id));
        mapped = true;
    };
    if (const QWindow* top = topWindow()) keep(top->winId(), top->isVisible());
    keep(saver_->winId(), saver_->isVisible());
    if (prompt_) keep(prompt_->winId(), prompt_->isVisible());
    if (!mapped) return;
    // The grabs belong to the saver's window, and the X server let go of
    // them when it stopped being viewable: take them again now that it is.
    keyboard_ = pointer_ = false;
    grab();
    raise();
    if (prompt_)
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(prompt_->winId()),
                            XCB_CURRENT_TIME);
    xcb_flush(c);
}

bool ScreenLock::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t") return false;
    auto* ev = static_cast<xcb_generic_event_t*>(message);
    xcb_window_t window = XCB_NONE;
    switch (ev->response_type & ~0x80) {
        case XCB_UNMAP_NOTIFY:
            keepMapped(reinterpret_cast<xcb_unmap_notify_event_t*>(ev)->window);
            return false;
        case XCB_MAP_NOTIFY:
            window = reinterpret_cast<xcb_map_notify_event_t*>(ev)->window;
            break;
        case XCB_CONFIGURE_NOTIFY:
            window = reinterpret_cast<xcb_configure_notify_event_t*>(ev)->window;
            break;
        case XCB_CIRCULATE_NOTIFY:
            window = reinterpret_cast<xcb_circulate_notify_event_t*>(ev)->window;
            break;
        default:
            return false;
    }
    // Only the saver that holds the input keeps the top.
    if (window != XCB_NONE && !ours(window) && keyboard_ && pointer_) raise();
    return false;
}

}  // namespace snakes::qt
