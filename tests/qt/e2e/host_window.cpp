// Stands in for a screen-saver host: opens a window of the given size,
// prints its number, and destroys it when standard input closes or a line
// arrives.
#include <cstdio>
#include <cstdlib>
#include <xcb/xcb.h>

int main(int argc, char** argv) {
    const int width = argc > 1 ? std::atoi(argv[1]) : 152;
    const int height = argc > 2 ? std::atoi(argv[2]) : 112;
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "host_window: no X display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_window_t w = xcb_generate_id(c);
    const uint32_t values[] = {screen->black_pixel};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 10, 10,
                      static_cast<uint16_t>(width), static_cast<uint16_t>(height), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, values);
    xcb_map_window(c, w);
    xcb_flush(c);
    std::printf("%u\n", w);
    std::fflush(stdout);
    char line[64];
    (void)std::fgets(line, sizeof line, stdin);
    xcb_destroy_window(c, w);
    xcb_flush(c);
    xcb_disconnect(c);
    return 0;
}
