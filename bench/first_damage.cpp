// first_damage: prints "ready", then waits for the first drawing anywhere on
// the screen (XDamage on the root window, children included) and prints the
// milliseconds from "ready" to it. Gives up after 10 s and prints "none".
// The benchmark starts a hack right after "ready" to time its first frame.
#include <chrono>
#include <cstdio>
#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

int main() {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "first_damage: no X display\n");
        return 1;
    }
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_damage_id);
    if (!ext || !ext->present) {
        std::fprintf(stderr, "first_damage: the X server has no DAMAGE extension\n");
        return 1;
    }
    free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_damage_damage_t damage = xcb_generate_id(c);
    xcb_damage_create(c, damage, screen->root, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
    // A new damage object starts out damaged over the whole window: empty it,
    // and drop the report it made, so that only new drawing counts.
    xcb_damage_subtract(c, damage, XCB_NONE, XCB_NONE);
    free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    while (xcb_generic_event_t* e = xcb_poll_for_event(c)) free(e);

    std::printf("ready\n");
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    const auto elapsed = [&] {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    };
    pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
    while (elapsed() < 10000) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            const bool drawn = (e->response_type & 0x7f) == ext->first_event + XCB_DAMAGE_NOTIFY;
            free(e);
            if (drawn) {
                std::printf("%.1f\n", elapsed());
                return 0;
            }
        }
        if (xcb_connection_has_error(c)) break;
        poll(&p, 1, 100);
    }
    std::printf("none\n");
    return 0;
}
