// The game window's widget below a whole run: what Qt hands it reaches the
// core as the form's events, at the places the pixel mapping gives, and a
// new size reaches the form in twips.
#include "app/game_view.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "sim/simulation.h"

namespace snakes::qt {
namespace {

// A loaded run whose game window records the events its own handlers get
// (in place of ending the run), shown through a GameView at 7.5 twips a
// pixel.
class GameViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        sim::SimOptions o;
        o.soundFolder = "/nonexistent/sound";
        sim_ = std::make_unique<sim::Simulation>(o);
        sim_->load();
        sim_->clock().advanceTo(600);
        forms::Control& window = sim_->app().window().form.root();
        window.onMouseDown = [this](forms::Twips x, forms::Twips y) { note("Down", x, y); };
        window.onMouseMove = [this](forms::Twips x, forms::Twips y) { note("Move", x, y); };
        window.onClick = [this] { events.push_back("Click"); };
        window.onDblClick = [this] { events.push_back("DblClick"); };
        window.onKeyDown = [this](int key) { events.push_back("Key " + std::to_string(key)); };
        widget_ =
            std::make_unique<GameView>(sim_->app(), pictures_, forms::PixelMapping(7.5, 7.5), true);
        widget_->afterInput = [this] { ++handled; };
    }

    void note(const char* what, forms::Twips x, forms::Twips y) {
        events.push_back(std::string(what) + " " + std::to_string(x) + "," + std::to_string(y));
    }
    void mouse(QEvent::Type type, Qt::MouseButton button, QPointF at) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent e(type, at, widget_->mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(widget_.get(), &e);
    }

    EmbeddedPictures pictures_;
    std::unique_ptr<sim::Simulation> sim_;
    std::unique_ptr<GameView> widget_;
    std::vector<std::string> events;
    int handled = 0;
};

TEST_F(GameViewTest, QtsMouseAndKeysReachTheFormAsItsEvents) {
    // 10.5 and 3.25 pixels are 78.75 and 24.375 twips: rounded to 79, 24.
    const QPointF at(10.5, 3.25);
    // A click of the right button, then a double click of the left as a
    // widget is told of it: press, release, double click, release.
    mouse(QEvent::MouseButtonPress, Qt::RightButton, at);
    mouse(QEvent::MouseButtonRelease, Qt::RightButton, at);
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, at);
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, at);
    mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, at);
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, at);
    mouse(QEvent::MouseMove, Qt::NoButton, QPointF(20, 40));
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QCoreApplication::sendEvent(widget_.get(), &key);
    // The buttons are told apart: a right click while the left is held
    // clicks nothing (the left's release would).
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, at);
    mouse(QEvent::MouseButtonPress, Qt::RightButton, at);
    mouse(QEvent::MouseButtonRelease, Qt::RightButton, at);
    EXPECT_EQ(events, (std::vector<std::string>{"Down 79,24", "Click", "Down 79,24", "Click",
                                                "DblClick", "Move 150,300", "Key 65",
                                                "Down 79,24", "Down 79,24"}));
    EXPECT_EQ(handled, 11);
}

// Without a backdrop the widget is the whole game window (the preview):
// its size in pixels becomes the form's in twips, half a twip rounding up.
TEST_F(GameViewTest, ANewSizeReachesTheFormInTwips) {
    const forms::Control& window = sim_->app().window().form.root();
    widget_->resize(101, 53);
    widget_->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(window.width(), 758);   // 757.5
    EXPECT_EQ(window.height(), 398);  // 397.5
    widget_->resize(64, 48);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.width(), 480);
    EXPECT_EQ(window.height(), 360);
}

// A window, unlike a widget, is given a double click's second press both as
// a press and as a double click: the backdrop passes it on once, as the
// double press, so that the game sees over the backdrop what it sees over
// the frame.
TEST(BackdropWindow, TellsOfADoubleClicksSecondPressOnce) {
    BackdropWindow backdrop;
    backdrop.resize(200, 100);
    backdrop.show();
    std::vector<std::string> reports;
    backdrop.onPointer = [&](forms::PointerAction action, Qt::MouseButton button, QPointF) {
        if (action == forms::PointerAction::Move) return;  // the pointer arriving
        const char* what = action == forms::PointerAction::Press         ? "press"
                           : action == forms::PointerAction::DoublePress ? "double press"
                                                                         : "release";
        reports.push_back(std::string(what) + (button == Qt::RightButton ? " right" : ""));
    };
    QTest::mouseDClick(&backdrop, Qt::RightButton, {}, QPoint(20, 30));
    EXPECT_EQ(reports, (std::vector<std::string>{"press right", "release right",
                                                 "double press right", "release right"}));
}

}  // namespace
}  // namespace snakes::qt
