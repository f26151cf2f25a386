// The canvas's twip mapping, its refusals, and painting only what changed.
#include <QPainter>
#include <cmath>
#include <limits>
#include <vector>

#include "render_fixture.h"

namespace snakes::testing {
namespace {

// Repainting a form's dirty region onto the last picture gives the same
// pixels as painting the whole window afresh.
class DirtyRepaint : public ::testing::TestWithParam<double> {};
INSTANTIATE_TEST_SUITE_P(Densities, DirtyRepaint, kDensities);

TEST_P(DirtyRepaint, MatchesAFreshRender) {
    const double tpp = GetParam();
    SaverRun run;
    run.play(15000);
    Picture before(run.form(), tpp);
    run.form().clearDirty();

    // A walk step, a dice change and a portrait change.
    run.putToken(1, 44);
    run.putToken(1, 45);
    run.window().diceBox->setFillColour(rgb(0, 0, 192));
    run.window().diceLabel->setCaption("3");
    run.window().portraits[2][4]->setPicture(run.window().portraits[2][3]->picture());
    ASSERT_FALSE(run.form().dirty().empty());

    QImage repainted = before.image;
    const forms::DirtyRegion& dirty = run.form().dirty();
    qt::paintDirty(repainted, run.form(), pictures(), {dirty.begin(), dirty.end()},
                   forms::PixelMapping(tpp, tpp));
    const Picture after(run.form(), tpp);
    ASSERT_NE(before.image, after.image);
    EXPECT_EQ(repainted, after.image);
}

// At every present over minutes of play (walks, rolls, colour cycling, a
// game's end, the result panel coming and going, a new game), the picture a
// front end keeps by repainting only the dirty region is the picture of the
// whole window painted afresh: nothing that changed, hid or moved is left
// unmarked, and no margin is short of what a shape or line covers. The same
// holds for a front end that keeps the board under the tokens and paints
// only the tokens and what lies above them over it.
TEST_P(DirtyRepaint, EveryPresentOverMinutesOfPlay) {
    struct Keeper final : Display {
        Keeper(forms::Form& form, double tpp) : gameForm(form), map(tpp, tpp) {
            kept = Picture(form, tpp).image;
            layered = kept;
            form.clearDirty();
        }
        void present(forms::Form& form, bool) override {
            if (&form != &gameForm) {
                form.clearDirty();
                return;
            }
            const forms::DirtyRegion& dirty = form.dirty();
            if (dirty.empty()) return;
            qt::paintDirty(kept, form, pictures(), {dirty.begin(), dirty.end()}, map);
            QRegion region;
            for (const forms::Rect& r : dirty) region += qt::toQRect(map.rect(r));
            layers.noteChanges(form, QPoint(), map);
            form.clearDirty();
            {
                QPainter p(&layered);
                p.setClipRegion(region);
                layers.paint(p, form, pictures(), QPoint(), layered.size(), region, map);
            }
            ++presents;
            const QImage fresh = Picture(form, map.twipsPerPixelX()).image;
            if (failures < 3 && kept != fresh) {
                ++failures;
                ADD_FAILURE() << "present " << presents << " leaves stale pixels";
            }
            if (failures < 3 && layered != fresh) {
                ++failures;
                ADD_FAILURE() << "present " << presents << " leaves stale pixels in layers";
            }
        }
        forms::Form& gameForm;
        forms::PixelMapping map;
        QImage kept;
        QImage layered;
        qt::KeptLayer layers;
        int presents = 0;
        int failures = 0;
    };
    const double tpp = GetParam();
    // A short result panel and no snakes: a game ends, its results show and
    // go, and the next game starts within the run. A creator whose colours
    // cycle changes the board under the tokens.
    SaverRun run({{"Result Time", "1"},
                  {"Game_Type", "1"},
                  {"Background Colour", "14"},
                  {"Creator", "Quenora"}});
    run.play(1);
    Keeper keeper(run.form(), tpp);
    run.sim->app().setDisplay(&keeper);
    const std::int64_t gamesBefore = run.sim->counts().games;
    run.play(4 * 60 * 1000);
    run.sim->app().setDisplay(nullptr);
    EXPECT_GT(keeper.presents, 200);
    EXPECT_GT(run.sim->counts().games, gamesBefore) << "no game ended: lengthen the run";
}

// The twips the widget asks to repaint for a pixel rectangle cover every
// pixel of it, at usual and fractional densities.
TEST(PixelMapping, PixelRectanglesComeBackCovered) {
    for (double tpp : {15.0, 12.0, 7.5, 1440.0 / 144 / 1.5, 20.0}) {
        const forms::PixelMapping map(tpp, tpp);
        for (const QRect& px : {QRect(0, 0, 1, 1), QRect(3, 7, 10, 2), QRect(101, 57, 333, 1),
                                QRect(-5, -9, 4, 4), QRect(1023, 767, 1, 1)}) {
            const QRect back = qt::toQRect(map.rect(map.twips(qt::toPixelRect(px))));
            EXPECT_TRUE(back.contains(px)) << "tpp " << tpp << ": " << px.x() << "," << px.y();
        }
    }
}

TEST(PixelMapping, EdgesMapOnTheirOwn) {
    const forms::PixelMapping map(7.5, 15);
    // Neighbouring squares 840 twips apart, 855 wide, share an edge pixel
    // band of the same width everywhere on the board.
    for (int c = 0; c < 10; ++c) {
        const QRect a = qt::toQRect(map.rect({360 + 840 * c, 0, 360 + 840 * c + 855, 855}));
        const QRect b =
            qt::toQRect(map.rect({360 + 840 * (c + 1), 0, 360 + 840 * (c + 1) + 855, 855}));
        EXPECT_EQ(a.right() - b.left() + 1, 2) << "column " << c;
        EXPECT_EQ(a.width(), 114);
    }
    EXPECT_EQ(map.rect({0, 0, 855, 855}).height(), 57);
}

// A line of any width and slope paints only inside the bounds it marks
// dirty, so that repainting what it marked takes all of it away again.
TEST(Canvas, LinesPaintOnlyInsideWhatTheyMark) {
    struct Case {
        forms::Twips x1, y1, x2, y2;
        int width;
    };
    const Case cases[] = {
        {1500, 1500, 4500, 1500, 1},  {1500, 1500, 1500, 4500, 3}, {1500, 1500, 4500, 3000, 1},
        {1500, 4500, 4000, 1600, 2},  {1507, 1493, 4511, 1493, 5}, {1500, 1500, 1503, 1502, 1},
    };
    for (double tpp : {15.0, 7.5, 20.0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "tpp " << tpp << ", line " << c.x1 << "," << c.y1
                                              << " to " << c.x2 << "," << c.y2 << " width " << c.width);
            forms::Form form("F", 6000, 6000);
            form.setVisible(true);
            form.root().setBackColour(rgb(255, 255, 255));
            forms::Control& line = form.add(forms::ControlKind::Line, "ln");
            line.setLine(c.x1, c.y1, c.x2, c.y2);
            line.setBorderWidth(c.width);
            line.setBorderColour(rgb(0, 0, 0));
            line.setVisible(false);
            form.clearDirty();
            const QImage blank = Picture(form, tpp).image;
            line.setVisible(true);
            const forms::Rect marked = form.dirty().bounds();
            const QImage drawn = Picture(form, tpp).image;
            const QRect allowed = qt::toQRect(forms::PixelMapping(tpp, tpp).rect(marked));
            int painted = 0, outside = 0;
            QPoint firstOutside;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    if (drawn.pixel(x, y) != blank.pixel(x, y)) {
                        ++painted;
                        if (!allowed.contains(x, y) && outside++ == 0) firstOutside = {x, y};
                    }
            EXPECT_GT(painted, 0);
            EXPECT_EQ(outside, 0) << "first at " << firstOutside.x() << "," << firstOutside.y();
        }
    }
}

// Shapes drawn straight on a canvas at 15 twips a pixel, read at pixels:
// borders inside the bounds, squares and circles on the smaller side,
// rounded corners left open, nothing where nothing is asked for.
TEST(Canvas, ShapesKeepToTheirBounds) {
    using forms::FillStyle;
    using forms::ShapeKind;
    const Colour bg = rgb(200, 200, 200), red = rgb(255, 0, 0), blue = rgb(0, 0, 255);
    struct Probe {
        int x, y;
        Colour colour;
    };
    struct Case {
        const char* what;
        ShapeKind kind;
        QRect px;  // the bounds, in pixels
        FillStyle fill;
        bool border;
        int borderWidth;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"rectangle, border 3",
         ShapeKind::Rectangle,
         {10, 10, 40, 20},
         FillStyle::Solid,
         true,
         3,
         {{9, 20, bg},
          {10, 20, red},
          {12, 20, red},
          {13, 20, blue},
          {46, 20, blue},
          {47, 20, red},
          {49, 20, red},
          {50, 20, bg},
          {30, 10, red},
          {30, 29, red},
          {30, 30, bg}}},
        {"square in a wide box",
         ShapeKind::Square,
         {10, 10, 60, 20},
         FillStyle::Solid,
         false,
         1,
         {{29, 20, bg}, {30, 10, blue}, {49, 29, blue}, {50, 20, bg}}},
        {"circle in a wide box",
         ShapeKind::Circle,
         {10, 10, 60, 20},
         FillStyle::Solid,
         true,
         1,
         {{40, 20, blue}, {31, 11, bg}, {25, 20, bg}, {55, 20, bg}}},
        {"oval",
         ShapeKind::Oval,
         {10, 10, 60, 20},
         FillStyle::Solid,
         false,
         1,
         {{14, 20, blue}, {40, 12, blue}, {11, 11, bg}, {68, 28, bg}}},
        {"rounded rectangle, open inside",
         ShapeKind::RoundedRectangle,
         {10, 10, 60, 40},
         FillStyle::Transparent,
         true,
         2,
         {{10, 10, bg}, {40, 10, red}, {10, 30, red}, {40, 30, bg}, {69, 49, bg}}},
        {"no fill, no border",
         ShapeKind::Rectangle,
         {10, 10, 40, 20},
         FillStyle::Transparent,
         false,
         3,
         {{10, 10, bg}, {20, 20, bg}}},
    };
    for (const Case& c : cases) {
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(QColor(200, 200, 200));
        {
            QPainter painter(&image);
            const forms::PixelMapping map(15, 15);
            qt::QtCanvas canvas(painter, pictures(), map);
            canvas.setClip(map.rect({0, 0, 1500, 1500}));
            forms::ShapeStyle style;
            style.fill = c.fill;
            style.fillColour = blue;
            style.borderColour = red;
            const QRect& b = c.px;
            canvas.drawShape(forms::shapePixels({b.left() * 15, b.top() * 15,
                                                 (b.left() + b.width()) * 15,
                                                 (b.top() + b.height()) * 15},
                                                c.kind, c.border ? c.borderWidth : 0, map),
                             style);
            // A line of width 4 across the bottom, for good measure.
            canvas.drawLine(forms::linePixels(150, 1200, 900, 1200, 4, map), red);
        }
        for (const Probe& p : c.probes) {
            const QRgb got = image.pixel(p.x, p.y);
            EXPECT_EQ(rgb(qRed(got), qGreen(got), qBlue(got)), p.colour)
                << c.what << " at pixel (" << p.x << ", " << p.y << ")";
        }
        for (int y : {79, 80, 81}) EXPECT_EQ(image.pixel(30, y) & 0xFFFFFFu, 0xFF0000u) << y;
        EXPECT_EQ(image.pixel(30, 84) & 0xFFFFFFu, 0xC8C8C8u);
    }
}

TEST(Canvas, RefusesImpossibleRequests) {
    SaverRun run;
    run.play(0);
    for (QSize size : {QSize(0, 0), QSize(-4, 10), QSize(10, 0), QSize(30000, 10)})
        EXPECT_TRUE(qt::renderForm(run.form(), pictures(), size).isNull())
            << size.width() << "x" << size.height();
    // Densities that are no number of twips per pixel fall back to 15.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double bad : {0.0, -7.5, nan, std::numeric_limits<double>::infinity()}) {
        const forms::PixelMapping map(bad, bad);
        EXPECT_EQ(map.twipsPerPixelX(), 15);
        EXPECT_EQ(qt::formPixelSize(run.form(), map), QSize(1024, 768));
    }
    // Unknown pictures and fonts draw nothing and break nothing.
    run.window().portraits[0][4]->setPicture(9999);
    run.window().title->setFont({"No Such Face", 1e9, true});
    run.window().creatorLabel->setFont({"", -3, false});
    EXPECT_FALSE(qt::renderForm(run.form(), pictures(), QSize(1024, 768)).isNull());
}

}  // namespace
}  // namespace snakes::testing

namespace snakes::testing {
namespace {

// A picture scaled once and drawn unscaled gives the very pixels of drawing
// it stretched, at the sizes the windows use and over any backdrop.
TEST(Pictures, ScaledOnceDrawsTheSamePixelsAsStretching) {
    const qt::EmbeddedPictures set;
    for (int id = 0; id < pictures::kCount; ++id) {
        for (QRect box : {QRect(7, 5, 121, 97), QRect(30, 11, 400, 50), QRect(0, 0, 151, 212),
                          QRect(3, 4, 263, 195), QRect(2, 2, 16, 16)}) {
            SCOPED_TRACE(::testing::Message() << "picture " << id << " at " << box.width() << "x"
                                              << box.height());
            QImage stretched(box.size() + QSize(40, 30), QImage::Format_ARGB32_Premultiplied);
            stretched.fill(QColor(20, 200, 90));
            QImage once = stretched;
            {
                QPainter p(&stretched);
                p.setRenderHint(QPainter::SmoothPixmapTransform, true);
                p.drawImage(box, qt::EmbeddedPictures().image(id));
            }
            {
                QPainter p(&once);
                qt::QtCanvas canvas(p, set, forms::PixelMapping(1, 1));
                canvas.drawImage(qt::toPixelRect(box), id, true);
            }
            EXPECT_EQ(once, stretched);
        }
    }
}

// Nothing is decoded before it is drawn, and a stretched picture is not
// kept at its full size.
TEST(Pictures, DecodedOnlyWhenDrawnAndKeptAtTheDrawnSize) {
    const qt::EmbeddedPictures set;
    EXPECT_EQ(set.decodedCount(), 0);
    const QImage& small = set.scaled(pictures::portrait(1, 2), QSize(121, 97));
    EXPECT_EQ(small.size(), QSize(121, 97));
    EXPECT_EQ(set.decodedCount(), 1);
    EXPECT_EQ(&set.scaled(pictures::portrait(1, 2), QSize(121, 97)), &small);  // once
    EXPECT_EQ(set.decodedCount(), 1);
}

}  // namespace
}  // namespace snakes::testing

namespace snakes::testing {
namespace {

// The full-screen window shows only the board frame in pixels of its own,
// over a backdrop the X server fills with the form's colour: together they
// show exactly the pixels of the whole form.
class FramePart : public ::testing::TestWithParam<double> {};
INSTANTIATE_TEST_SUITE_P(Densities, FramePart, ::testing::Values(15.0, 7.5, 1440.0 / 144));

TEST_P(FramePart, OverTheBackdropMatchesTheWholeForm) {
    const double tpp = GetParam();
    const forms::PixelMapping mapping(tpp, tpp);
    struct Moment {
        const char* what;
        std::initializer_list<std::pair<std::string, std::string>> stored;
        std::int64_t ms;
        std::optional<std::int64_t> games;  // or until this many games have ended
    };
    const Moment moments[] = {
        {"the first game's start", {}, 0, {}},
        {"mid-game, a backdrop colour", {{"Background Colour", "5"}}, 40000, {}},
        {"the result panel", {{"Creator", "Vey"}}, 24LL * 3600 * 1000, 1},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.what);
        SaverRun run(m.stored);
        run.play(m.ms, m.games);
        const Picture whole(run.form(), tpp);
        const QRect frame = qt::toQRect(mapping.rect(run.sim->app().boardFramePlace()));

        QImage shown(whole.image.size(), QImage::Format_RGB32);
        const Colour back = run.form().root().backColour();
        shown.fill(QColor(forms::redOf(back), forms::greenOf(back), forms::blueOf(back)));
        QImage part(frame.size(), QImage::Format_RGB32);
        part.fill(Qt::magenta);
        {
            QPainter p(&part);
            qt::paintPart(p, run.form(), pictures(), frame.topLeft(), QRegion(part.rect()), mapping);
        }
        {
            QPainter p(&shown);
            p.drawImage(frame.topLeft(), part);
        }
        EXPECT_EQ(shown, whole.image);
    }
}

}  // namespace
}  // namespace snakes::testing
