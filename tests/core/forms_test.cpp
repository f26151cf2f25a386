#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/canvas.h"
#include "forms/form.h"
#include "scene/game_window.h"

namespace snakes {
namespace {

using forms::ControlKind;
using forms::Rect;

// A form with a frame at 1000,1000 holding a label and a shape.
struct SmallForm {
    SmallForm() : form("F", 10000, 8000) {
        form.setVisible(true);
        frame = &form.add(ControlKind::Frame, "fr");
        frame->move(1000, 1000);
        frame->setSize(4000, 3000);
        shape = &form.add(ControlKind::Shape, "sh", 0, frame);
        shape->move(100, 100);
        shape->setSize(500, 500);
        label = &form.add(ControlKind::Label, "lb", -1, frame);
        label->move(2000, 2000);
        label->setSize(600, 300);
        form.clearDirty();
    }
    forms::Form form;
    forms::Control* frame;
    forms::Control* shape;
    forms::Control* label;
};

TEST(Forms, ChangesMarkOldAndNewBoundsInFormCoordinates) {
    SmallForm f;
    f.shape->move(300, 100);
    EXPECT_EQ(f.form.dirty().bounds(), (Rect{1100, 1100, 1800, 1600}));
    f.form.clearDirty();

    f.shape->setFillColour(forms::rgb(1, 2, 3));
    f.shape->setFillColour(forms::rgb(1, 2, 3));  // no change, no mark
    EXPECT_EQ(f.form.dirty().size(), 1u);
    EXPECT_EQ(f.form.dirty().area(), 500LL * 500);
    f.form.clearDirty();

    // Nothing inside a hidden frame, nor a hidden form, marks anything.
    f.frame->setVisible(false);
    f.form.clearDirty();
    f.label->setCaption("x");
    f.shape->move(0, 0);
    EXPECT_TRUE(f.form.dirty().empty());
    f.frame->setVisible(true);
    EXPECT_EQ(f.form.dirty().bounds(), (Rect{1000, 1000, 5000, 4000}));
}

TEST(Forms, ControlsOutsideTheirFrameAreClipped) {
    SmallForm f;
    f.shape->move(3800, -200);
    f.form.clearDirty();
    f.shape->setFillColour(forms::rgb(9, 9, 9));
    EXPECT_EQ(f.form.dirty().bounds(), (Rect{4800, 1000, 5000, 1300}));
}

TEST(Forms, DirtyRegionStaysSmallHoweverManyChanges) {
    forms::DirtyRegion d;
    for (int i = 0; i < 1000; ++i) d.add({i * 100, 0, i * 100 + 50, 50});
    EXPECT_LE(d.size(), forms::DirtyRegion::kCapacity);
    EXPECT_EQ(d.bounds(), (Rect{0, 0, 99950, 50}));
}

TEST(Forms, HitTestPassesThroughShapesAndFindsTheTopmostCatcher) {
    SmallForm f;
    EXPECT_EQ(&f.form.hitTest(1200, 1200), f.frame);   // over the shape: the frame catches it
    EXPECT_EQ(&f.form.hitTest(3100, 3100), f.label);
    EXPECT_EQ(&f.form.hitTest(500, 500), &f.form.root());
    f.label->setVisible(false);
    EXPECT_EQ(&f.form.hitTest(3100, 3100), f.frame);
}

TEST(Forms, OptionButtonsOfAContainerAreOneGroupAndSelectingClicks) {
    forms::Form form("F", 100, 100);
    auto& a = form.add(ControlKind::OptionButton, "o", 0);
    auto& b = form.add(ControlKind::OptionButton, "o", 1);
    int clicks = 0;
    b.onClick = [&] { ++clicks; };
    a.setValue(1);
    b.setValue(1);
    b.setValue(1);
    EXPECT_EQ(a.value(), 0);
    EXPECT_EQ(b.value(), 1);
    EXPECT_EQ(clicks, 1);
}

TEST(Forms, LookupByNameAndIndex) {
    GameWindow w;
    EXPECT_EQ(&w.form.get("Shape1", 99), w.squares[99]);
    EXPECT_EQ(&w.form.get("Label4", 1), w.numberLabels[3]);
    EXPECT_EQ(&w.form.get("Command5"), w.rollLabels[2]);
    EXPECT_EQ(w.form.get("gitti", 3).displayName(), "gitti(3)");
    EXPECT_EQ(w.form.find("Shape1", 100), nullptr);
    EXPECT_THROW(w.form.get("Command3", 0), std::out_of_range);
}

// Records what the painter draws.
struct Recorder : forms::Canvas {
    void setClip(const Rect&) override {}
    void fillRect(const Rect& r, forms::Colour) override { calls.push_back("fill " + str(r)); }
    void drawShape(const Rect& r, const forms::ShapeStyle&) override {
        calls.push_back("shape " + str(r));
    }
    void drawLine(forms::Twips, forms::Twips, forms::Twips, forms::Twips, forms::Colour, int) override {
        calls.push_back("line");
    }
    void drawText(const Rect& r, std::string_view text, const forms::TextStyle&) override {
        calls.push_back("text " + std::string(text) + " " + str(r));
    }
    void drawImage(const Rect&, int picture, bool) override {
        calls.push_back("image " + std::to_string(picture));
    }
    static std::string str(const Rect& r) {
        return std::to_string(r.left) + "," + std::to_string(r.top);
    }
    std::vector<std::string> calls;
};

TEST(Forms, PainterWalksShownControlsInStackingOrderWithinTheArea) {
    SmallForm f;
    f.label->setCaption("hi");
    Recorder rec;
    forms::paintForm(f.form, rec, {0, 0, 10000, 8000});
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"fill 0,0", "fill 1000,1000", "shape 1100,1100",
                                                   "fill 3000,3000", "text hi 3000,3000"}));
    rec.calls.clear();
    forms::paintForm(f.form, rec, {1000, 1000, 1500, 1500});
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"fill 1000,1000", "fill 1000,1000", "shape 1100,1100"}));
    rec.calls.clear();
    f.label->setTransparent(true);
    f.shape->setVisible(false);
    forms::paintForm(f.form, rec, {0, 0, 10000, 8000});
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"fill 0,0", "fill 1000,1000", "text hi 3000,3000"}));
}

// A step of a walk repaints a small part of the window.
TEST(Forms, AWalkStepMarksLittle) {
    GameWindow w;
    w.form.setVisible(true);
    w.start->setVisible(true);
    w.tokens[0]->setVisible(true);
    w.tokens[0]->move(500, 7920);
    w.form.clearDirty();
    w.tokens[0]->move(1340, 7920);
    const double share = static_cast<double>(w.form.dirty().area()) / (15360.0 * 11520.0);
    EXPECT_LT(share, 0.01);
}

}  // namespace
}  // namespace snakes
