// Painting the game window through the Qt canvas on a 1920 x 1080 screen,
// mid-game: a whole frame, and one step of a walk, which repaints only the
// token's old and new places.
//
// Goals: a full frame under 5 ms; a walk step repaints under 5% of the
// window (the counter "dirty_share").
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <cstdlib>
#include <functional>
#include <memory>

#include "canvas/embedded_pictures.h"
#include "canvas/qt_canvas.h"
#include "game/board.h"
#include "sim/simulation.h"

namespace {

using snakes::forms::Form;
using snakes::forms::Rect;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kTwipsPerPixel = 15;

const snakes::qt::EmbeddedPictures& pictures() {
    static const snakes::qt::EmbeddedPictures set;
    return set;
}

// A full-screen run on a 1920 x 1080 screen, a minute into its first game.
std::unique_ptr<snakes::sim::Simulation> midGame() {
    snakes::sim::SimOptions o;
    o.seed = 3;
    o.soundFolder = "/nonexistent";
    o.screen.primaryWidth = kWidth * kTwipsPerPixel;
    o.screen.primaryHeight = kHeight * kTwipsPerPixel;
    o.screen.virtualScreen = {0, 0, o.screen.primaryWidth, o.screen.primaryHeight};
    auto sim = std::make_unique<snakes::sim::Simulation>(o);
    sim->load();
    sim->run(std::nullopt, 60 * 1000);
    return sim;
}

// The pixels a set of twip rectangles covers.
long long pixelArea(const snakes::forms::PixelMapping& map, const Rect* begin, const Rect* end) {
    QRegion region;
    for (const Rect* r = begin; r != end; ++r) region += snakes::qt::toQRect(map.rect(*r));
    long long area = 0;
    for (const QRect& r : region) area += static_cast<long long>(r.width()) * r.height();
    return area;
}

void BM_FullFrame1920x1080(benchmark::State& state) {
    auto sim = midGame();
    const Form& form = sim->app().window().form;
    const snakes::forms::PixelMapping map(kTwipsPerPixel, kTwipsPerPixel);
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    const Rect all = map.twips(snakes::qt::toPixelRect(image.rect()));
    for (auto _ : state) {
        QPainter painter(&image);
        snakes::qt::paintArea(painter, form, pictures(), all, map);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullFrame1920x1080)->Unit(benchmark::kMillisecond);

// One step of a walk: the leading token moves one square on and back, each
// move repainting only the form's dirty region: the whole form there (0), or
// the board under the tokens copied from a kept picture and the tokens and
// what lies above them painted over it (1), as the Linux saver does.
void BM_WalkStep(benchmark::State& state) {
    const bool keptBoard = state.range(0) == 1;
    auto sim = midGame();
    snakes::App& app = sim->app();
    Form& form = app.window().form;
    const snakes::forms::PixelMapping map(kTwipsPerPixel, kTwipsPerPixel);
    QImage image = snakes::qt::renderForm(form, pictures(), QSize(kWidth, kHeight));
    form.clearDirty();

    int k = 0;
    for (int c = 1; c < 4; ++c)
        if (app.state().playerSquare[static_cast<std::size_t>(c)] >
            app.state().playerSquare[static_cast<std::size_t>(k)])
            k = c;
    auto& square = app.state().playerSquare[static_cast<std::size_t>(k)];
    if (square < 1 || square > 98) square = 50;
    const std::int16_t from = square;

    snakes::qt::KeptLayer kept;
    if (keptBoard) {  // the kept picture made before the steps
        QPainter painter(&image);
        kept.paint(painter, form, pictures(), QPoint(), image.size(), QRegion(image.rect()), map);
    }
    long long dirtyPixels = 0;
    for (auto _ : state) {
        square = square == from ? static_cast<std::int16_t>(from + 1) : from;
        app.game().placeToken(k);
        const auto& dirty = form.dirty();
        dirtyPixels += pixelArea(map, dirty.begin(), dirty.end());
        if (keptBoard) {
            QRegion region;
            for (const auto& r : dirty) region += snakes::qt::toQRect(map.rect(r));
            kept.noteChanges(form, QPoint(), map);
            QPainter painter(&image);
            painter.setClipRegion(region);
            kept.paint(painter, form, pictures(), QPoint(), image.size(), region, map);
        } else {
            snakes::qt::paintDirty(image, form, pictures(), {dirty.begin(), dirty.end()});
        }
        form.clearDirty();
    }
    const double windowPixels = static_cast<double>(kWidth) * kHeight;
    state.counters["dirty_share"] = benchmark::Counter(
        static_cast<double>(dirtyPixels) / windowPixels / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WalkStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Hands every presentation of a form to a function, then clears its changes.
class FlushCounter final : public snakes::Display {
public:
    explicit FlushCounter(std::function<void(Form&, bool)> f) : f_(std::move(f)) {}
    void present(Form& form, bool beforeBlock) override {
        if (!form.dirty().empty()) f_(form, beforeBlock);
        form.clearDirty();
    }

private:
    std::function<void(Form&, bool)> f_;
};

// Every repaint a real game asks for, painted as a front end does before each
// pause and after each tick: the mean and the largest share of the window
// repainted per flush.
void BM_GameFlushes(benchmark::State& state) {
    double sumShare = 0, maxShare = 0;
    long long flushes = 0;
    const snakes::forms::PixelMapping map(kTwipsPerPixel, kTwipsPerPixel);
    const double windowPixels = static_cast<double>(kWidth) * kHeight;
    for (auto _ : state) {
        state.PauseTiming();
        auto sim = midGame();
        Form& form = sim->app().window().form;
        QImage image = snakes::qt::renderForm(form, pictures(), QSize(kWidth, kHeight));
        form.clearDirty();
        FlushCounter display([&](Form& changed, bool) {
            if (&changed != &form) return;
            const auto& dirty = form.dirty();
            const double share =
                static_cast<double>(pixelArea(map, dirty.begin(), dirty.end())) / windowPixels;
            sumShare += share;
            maxShare = std::max(maxShare, share);
            ++flushes;
            snakes::qt::paintDirty(image, form, pictures(), {dirty.begin(), dirty.end()});
        });
        sim->app().setDisplay(&display);
        state.ResumeTiming();
        sim->run(std::nullopt, 120 * 1000);
    }
    state.counters["flushes"] =
        static_cast<double>(flushes) / static_cast<double>(state.iterations());
    state.counters["mean_flush_share"] = flushes ? sumShare / static_cast<double>(flushes) : 0;
    state.counters["max_flush_share"] = maxShare;
}
BENCHMARK(BM_GameFlushes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
