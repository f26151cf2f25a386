// The About window on its own: built from the About model, closed only
// through it.
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "dialog_testing.h"
#include "dialogs/about_window.h"
#include "canvas/qt_canvas.h"
#include "dialogs/form_surface.h"
#include "scene/pictures.h"

namespace snakes::qt {
namespace {

class AboutWindowTest : public ::testing::Test {
public:
    void SetUp() override {
        box.onClosed = [this] { ++closes; };
        window = std::make_unique<AboutWindow>(box, dialogtest::pictures());
        ASSERT_TRUE(dialogtest::showActive(*window));
    }

    AboutBox box;
    std::unique_ptr<AboutWindow> window;
    int closes = 0;
};

TEST_F(AboutWindowTest, ShowsTheForm) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("  About"));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::Tool));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    // px = twips * dpi / 1440
    const forms::PixelMapping scale(1440.0 / window->logicalDpiX(), 1440.0 / window->logicalDpiY());
    EXPECT_EQ(window->size(), toQRect(scale.rect({0, 0, 4920, 6330})).size());

    // The five pictures, each stretched over its place.
    for (int i = 0; i < 5; ++i) {
        const forms::Control& image = box.form().get("Image2", i);
        auto* shown = window->findChild<QLabel*>(QString::fromStdString(image.displayName()));
        ASSERT_NE(shown, nullptr) << i;
        EXPECT_TRUE(shown->hasScaledContents());
        EXPECT_EQ(shown->geometry(), toQRect(scale.rect(image.bounds())));
        EXPECT_EQ(shown->pixmap().size(), dialogtest::pictures().image(image.picture()).size());
    }

    // The shadow lies behind the title, a little to its right.
    auto* title = window->findChild<QLabel*>(QStringLiteral("A"));
    auto* shadow = window->findChild<QLabel*>(QStringLiteral("Label1"));
    ASSERT_TRUE(title && shadow);
    EXPECT_EQ(shadow->text(), title->text());
    EXPECT_GT(shadow->x(), title->x());
    const QObjectList& stack = window->findChild<FormSurface*>()->children();
    EXPECT_LT(stack.indexOf(shadow), stack.indexOf(title));
}

struct Closing {
    const char* name;
    void (*close)(AboutWindow&);
};
void PrintTo(const Closing& c, std::ostream* os) { *os << c.name; }

class ClosingTest : public AboutWindowTest, public ::testing::WithParamInterface<Closing> {};

const Closing kClosings[] = {
    {"Enter", [](AboutWindow& w) { QTest::keyClick(&w, Qt::Key_Return); }},
    {"Escape", [](AboutWindow& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
    {"OkClicked",
     [](AboutWindow& w) {
         QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("Command5")), Qt::LeftButton);
     }},
    {"CloseButton", [](AboutWindow& w) { w.close(); }},
};

TEST_P(ClosingTest, ClosesThroughTheModel) {
    GetParam().close(*window);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(About, ClosingTest, ::testing::ValuesIn(kClosings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace snakes::qt
