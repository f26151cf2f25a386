// Painting the game window through the GDI canvas, timed under Wine (or on
// Windows): a whole 1920 x 1080 frame, and one token step repainted from the
// form's dirty region. Prints the mean time of each and the share of the
// window a step repaints.
#include <windows.h>

#include <cstdio>

#include "canvas/back_buffer.h"
#include "game/board.h"
#include "scene/game_window.h"

using namespace snakes;
using namespace snakes::win32;

namespace {

double nowMs() {
    LARGE_INTEGER f, c;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&c);
    return 1000.0 * static_cast<double>(c.QuadPart) / static_cast<double>(f.QuadPart);
}

}  // namespace

int main() {
    constexpr int kWidth = 1920, kHeight = 1080, kFrames = 40, kSteps = 400;
    EmbeddedPictures pictures;
    FontCache fonts;
    GameWindow window;
    window.form.setVisible(true);
    window.form.root().setSize(kWidth * 15, kHeight * 15);
    window.fr1->move((kWidth * 15 - kBoardCentreWidth) / 2, (kHeight * 15 - kBoardCentreHeight) / 2);
    forms::Control& token = *window.tokens[0];
    token.setVisible(true);
    BackBuffer buffer(pictures, fonts, forms::PixelMapping(15, 15));

    buffer.resize(window.form, kWidth, kHeight);  // fonts and brushes warm
    double start = nowMs();
    for (int i = 0; i < kFrames; ++i) buffer.resize(window.form, kWidth, kHeight);
    const double frame = (nowMs() - start) / kFrames;

    window.form.clearDirty();
    long long dirty = 0;
    start = nowMs();
    for (int i = 0; i < kSteps; ++i) {
        const auto p = board::tokenPlace(1 + i % 100);
        token.move(p.left, p.top);
        dirty += window.form.dirty().area();
        buffer.paintDirty(window.form, nullptr);
    }
    const double step = (nowMs() - start) / kSteps;
    const double share = 100.0 * static_cast<double>(dirty) / kSteps /
                         (static_cast<double>(kWidth) * 15 * kHeight * 15);
    std::printf("full frame %dx%d: %.2f ms\n", kWidth, kHeight, frame);
    std::printf("token step: %.3f ms, %.2f%% of the window repainted\n", step, share);
    return 0;
}
