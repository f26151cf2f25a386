// Looks at the X display from outside the saver, for the end-to-end runs.
//   x_probe grabs           can another program grab the keyboard and the
//                           pointer now? prints "keyboard=free|taken
//                           pointer=free|taken" (and lets go at once)
//   x_probe hold-grabs      grabs both, prints "held", and lets go when a
//                           line arrives or standard input closes
//   x_probe top             the topmost mapped window on the screen
//   x_probe colours WINDOW [X Y W H]
//                           how many colours the screen shows inside that
//                           window's area, or inside the given part of it
//                           (sampled every 4 pixels)
//   x_probe over W H        maps an override-redirect window of that size at
//                           0,0 (as another program's pop-up would be), prints
//                           its number, destroys it when a line arrives
//   x_probe close WINDOW    asks that window to close (WM_DELETE_WINDOW), as
//                           a window manager or any other program may
//   x_probe restacks SECONDS
//                           how many times windows on the screen were
//                           restacked, moved or resized in that time
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <set>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* c;
xcb_screen_t* screen;

int grabs() {
    auto* k = xcb_grab_keyboard_reply(
        c, xcb_grab_keyboard(c, 0, screen->root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr);
    auto* p = xcb_grab_pointer_reply(
        c, xcb_grab_pointer(c, 0, screen->root, XCB_EVENT_MASK_BUTTON_PRESS, XCB_GRAB_MODE_ASYNC,
                            XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
        nullptr);
    const bool keyFree = k && k->status == XCB_GRAB_STATUS_SUCCESS;
    const bool pointerFree = p && p->status == XCB_GRAB_STATUS_SUCCESS;
    xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
    xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    xcb_flush(c);
    std::printf("keyboard=%s pointer=%s\n", keyFree ? "free" : "taken", pointerFree ? "free" : "taken");
    std::free(k);
    std::free(p);
    return 0;
}

int holdGrabs() {
    auto* k = xcb_grab_keyboard_reply(
        c, xcb_grab_keyboard(c, 0, screen->root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr);
    auto* p = xcb_grab_pointer_reply(
        c, xcb_grab_pointer(c, 0, screen->root, XCB_EVENT_MASK_BUTTON_PRESS, XCB_GRAB_MODE_ASYNC,
                            XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
        nullptr);
    if (!k || k->status != XCB_GRAB_STATUS_SUCCESS || !p || p->status != XCB_GRAB_STATUS_SUCCESS) {
        std::fprintf(stderr, "x_probe: could not grab\n");
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    char line[16];
    (void)std::fgets(line, sizeof line, stdin);
    return 0;
}

int top() {
    auto* tree = xcb_query_tree_reply(c, xcb_query_tree(c, screen->root), nullptr);
    if (!tree) return 1;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    // Children come bottom first.
    for (int i = xcb_query_tree_children_length(tree) - 1; i >= 0; --i) {
        auto* a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr);
        const bool viewable = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(a);
        if (viewable) {
            std::printf("%u\n", children[i]);
            break;
        }
    }
    std::free(tree);
    return 0;
}

int colours(xcb_window_t w, int px, int py, int pw, int ph) {
    auto* g = xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr);
    auto* t = xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, screen->root, 0, 0), nullptr);
    if (!g || !t) {
        std::fprintf(stderr, "x_probe: no window %u\n", w);
        return 1;
    }
    if (pw <= 0 || ph <= 0) {
        px = py = 0;
        pw = g->width;
        ph = g->height;
    }
    auto* img = xcb_get_image_reply(
        c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, t->dst_x + px, t->dst_y + py,
                         pw, ph, ~0u),
        nullptr);
    if (!img) return 1;
    const uint8_t* data = xcb_get_image_data(img);
    const int stride = xcb_get_image_data_length(img) / ph;
    std::set<uint32_t> seen;
    for (int y = 0; y < ph; y += 4)
        for (int x = 0; x < pw; x += 4) {
            uint32_t px;
            std::memcpy(&px, data + y * stride + x * 4, 4);
            seen.insert(px & 0xFFFFFF);
        }
    std::printf("%zu\n", seen.size());
    std::free(img);
    std::free(g);
    std::free(t);
    return 0;
}

int over(int w, int h) {
    const xcb_window_t win = xcb_generate_id(c);
    const uint32_t values[] = {0xFF00FF, 1};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, win, screen->root, 0, 0, w, h, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(c, win);
    xcb_flush(c);
    std::printf("%u\n", win);
    std::fflush(stdout);
    char line[16];
    (void)std::fgets(line, sizeof line, stdin);
    return 0;
}

xcb_atom_t atom(const char* name) {
    auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_NONE;
    std::free(r);
    return a;
}

int askToClose(xcb_window_t w) {
    xcb_client_message_event_t ev{};
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = w;
    ev.type = atom("WM_PROTOCOLS");
    ev.data.data32[0] = atom("WM_DELETE_WINDOW");
    ev.data.data32[1] = XCB_CURRENT_TIME;
    auto* err = xcb_request_check(
        c, xcb_send_event_checked(c, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&ev)));
    if (err) {
        std::fprintf(stderr, "x_probe: no window %u\n", w);
        std::free(err);
        return 1;
    }
    return 0;
}

int restacks(int seconds) {
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    const time_t end = time(nullptr) + seconds;
    long count = 0;
    const int fd = xcb_get_file_descriptor(c);
    while (time(nullptr) < end) {
        while (xcb_generic_event_t* ev = xcb_poll_for_event(c)) {
            const int type = ev->response_type & ~0x80;
            if (type == XCB_CONFIGURE_NOTIFY || type == XCB_CIRCULATE_NOTIFY) ++count;
            std::free(ev);
        }
        if (xcb_connection_has_error(c)) return 1;
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, 100);
    }
    std::printf("%ld\n", count);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "x_probe: no X display\n");
        return 1;
    }
    screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const char* what = argc > 1 ? argv[1] : "";
    int rc = 2;
    if (!std::strcmp(what, "grabs")) rc = grabs();
    else if (!std::strcmp(what, "hold-grabs")) rc = holdGrabs();
    else if (!std::strcmp(what, "top")) rc = top();
    else if (!std::strcmp(what, "colours") && argc == 3)
        rc = colours(std::strtoul(argv[2], nullptr, 0), 0, 0, 0, 0);
    else if (!std::strcmp(what, "colours") && argc == 7)
        rc = colours(std::strtoul(argv[2], nullptr, 0), std::atoi(argv[3]), std::atoi(argv[4]),
                     std::atoi(argv[5]), std::atoi(argv[6]));
    else if (!std::strcmp(what, "over") && argc > 3) rc = over(std::atoi(argv[2]), std::atoi(argv[3]));
    else if (!std::strcmp(what, "close") && argc == 3) rc = askToClose(std::strtoul(argv[2], nullptr, 0));
    else if (!std::strcmp(what, "restacks") && argc == 3) rc = restacks(std::atoi(argv[2]));
    else
        std::fprintf(stderr, "usage: x_probe grabs|hold-grabs|top|colours WINDOW [X Y W H]|over W H|"
                             "close WINDOW|restacks SECONDS\n");
    xcb_disconnect(c);
    return rc;
}
