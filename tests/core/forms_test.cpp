#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "forms/canvas.h"
#include "forms/form.h"
#include "forms/pixel_mapping.h"
#include "forms/text_layout.h"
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
    // Rectangles apart from one another, in a row and scattered: however many
    // arrive, each stays covered by one of the few the region keeps.
    std::vector<Rect> added;
    for (int i = 0; i < 1000; ++i) added.push_back({i * 100, 0, i * 100 + 50, 50});
    for (int i = 0; i < 40; ++i) {
        const int x = (i * 7919) % 9000, y = (i * 104729) % 7000;
        added.push_back({x, y, x + 30 + i, y + 20});
    }
    forms::DirtyRegion d;
    for (const Rect& r : added) d.add(r);
    EXPECT_LE(d.size(), forms::DirtyRegion::kCapacity);
    EXPECT_EQ(d.bounds(), added.front().united(added[999]).united(d.bounds()));
    for (const Rect& r : added) {
        const bool covered = std::any_of(d.begin(), d.end(), [&r](const Rect& have) {
            return have.left <= r.left && have.top <= r.top && have.right >= r.right &&
                   have.bottom >= r.bottom;
        });
        EXPECT_TRUE(covered) << r.left << "," << r.top << " dropped";
    }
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

// Records what the painter draws, at one twip a pixel, so that the pixel
// places it is given read as the twips of the form.
struct Recorder : forms::Canvas {
    void setClip(const forms::PixelRect&) override {}
    void fillRect(const forms::PixelRect& r, forms::Colour) override {
        calls.push_back("fill " + str(r));
    }
    void drawShape(const forms::ShapePixels& s, const forms::ShapeStyle&) override {
        calls.push_back("shape " + str(s.box));
    }
    void drawLine(const forms::LinePixels&, forms::Colour) override { calls.push_back("line"); }
    void drawText(const forms::PixelRect& r, std::string_view text, const forms::TextStyle&) override {
        calls.push_back("text " + std::string(text) + " " + str(r));
    }
    void drawImage(const forms::PixelRect&, int picture, bool) override {
        calls.push_back("image " + std::to_string(picture));
    }
    static std::string str(const forms::PixelRect& r) {
        return std::to_string(r.left) + "," + std::to_string(r.top);
    }
    const forms::PixelMapping map{1, 1};
    std::vector<std::string> calls;
};

TEST(Forms, PainterWalksShownControlsInStackingOrderWithinTheArea) {
    SmallForm f;
    f.label->setCaption("hi");
    Recorder rec;
    forms::paintForm(f.form, rec, {0, 0, 10000, 8000}, rec.map);
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"fill 0,0", "fill 1000,1000", "shape 1100,1100",
                                                   "fill 3000,3000", "text hi 3000,3000"}));
    rec.calls.clear();
    forms::paintForm(f.form, rec, {1000, 1000, 1500, 1500}, rec.map);
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"fill 1000,1000", "fill 1000,1000", "shape 1100,1100"}));
    rec.calls.clear();
    f.label->setTransparent(true);
    f.shape->setVisible(false);
    forms::paintForm(f.form, rec, {0, 0, 10000, 8000}, rec.map);
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"fill 0,0", "fill 1000,1000", "text hi 3000,3000"}));
}

// Captions keep to their control's kind: a label takes its own alignment,
// every kind of button centres its caption whatever its alignment says.
TEST(Forms, LabelsAlignAndButtonsCentreTheirCaptions) {
    struct AlignmentRecorder : Recorder {
        void drawText(const forms::PixelRect& r, std::string_view text,
                      const forms::TextStyle& t) override {
            Recorder::drawText(r, text, t);
            alignments.push_back(t.alignment);
        }
        std::vector<forms::Alignment> alignments;
    };
    using forms::Alignment;
    const struct {
        ControlKind kind;
        Alignment own, painted;
    } cases[] = {
        {ControlKind::Label, Alignment::Left, Alignment::Left},
        {ControlKind::Label, Alignment::Right, Alignment::Right},
        {ControlKind::CommandButton, Alignment::Left, Alignment::Center},
        {ControlKind::OptionButton, Alignment::Right, Alignment::Center},
        {ControlKind::CheckBox, Alignment::Left, Alignment::Center},
    };
    for (const auto& c : cases) {
        forms::Form form("F", 1000, 1000);
        form.setVisible(true);
        forms::Control& control = form.add(c.kind, "c");
        control.setSize(500, 300);
        control.setCaption("x");
        control.setAlignment(c.own);
        AlignmentRecorder rec;
        forms::paintControl(control, rec, rec.map);
        ASSERT_EQ(rec.alignments.size(), 1u);
        EXPECT_EQ(rec.alignments[0], c.painted) << static_cast<int>(c.kind);
    }
}

// Each change a user would see marks the control, the clearing of a list's
// choice included.
TEST(Forms, ChangesThatShowMarkTheControl) {
    const struct {
        const char* what;
        void (*change)(forms::Control&);
    } cases[] = {
        {"hidden", [](forms::Control& c) { c.setVisible(false); }},
        {"list choice cleared", [](forms::Control& c) { c.setListIndex(-1); }},
        {"list choice made", [](forms::Control& c) { c.setListIndex(0); }},
        {"caption", [](forms::Control& c) { c.setCaption("other"); }},
        {"disabled", [](forms::Control& c) { c.setEnabled(false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forms::Form form("F", 5000, 5000);
        form.setVisible(true);
        forms::Control& list = form.add(ControlKind::ComboBox, "Combo1");
        list.move(1000, 2000);
        list.setSize(1500, 300);
        list.setItems({"one", "two"});
        list.setListIndex(1);
        form.clearDirty();
        c.change(list);
        EXPECT_EQ(form.dirty().bounds(), (Rect{1000, 2000, 2500, 2300}));
    }
}

TEST(Forms, OneControlPaintsWholeAtItsPlaceInTheForm) {
    SmallForm f;
    f.label->setCaption("hi");
    Recorder rec;
    forms::paintControl(*f.label, rec, rec.map);  // inside the frame at 1000,1000
    EXPECT_EQ(rec.calls, (std::vector<std::string>{"fill 3000,3000", "text hi 3000,3000"}));
    rec.calls.clear();
    f.shape->setVisible(false);
    forms::paintControl(*f.shape, rec, rec.map);
    EXPECT_TRUE(rec.calls.empty());
}

// The lower layer and then the upper one paint exactly what the whole form
// paints, in the same order, wherever the split lies, whatever is hidden and
// whatever part is painted; the lower layer ends where the split would be.
TEST(Forms, TwoLayersPaintTheWholeBetweenThem) {
    SmallForm f;
    f.label->setCaption("hi");
    forms::Control& above = f.form.add(ControlKind::Label, "above");  // on the form, over the frame
    above.move(6000, 1000);
    above.setSize(1000, 500);
    above.setCaption("top");
    const struct {
        const char* what;
        forms::Control* split;
        forms::Control* hidden;
        Rect area;
        std::vector<std::string> lower;
    } cases[] = {
        {"split in the frame", f.label, nullptr, {0, 0, 10000, 8000},
         {"fill 0,0", "fill 1000,1000", "shape 1100,1100"}},
        {"split hidden", f.label, f.label, {0, 0, 10000, 8000},
         {"fill 0,0", "fill 1000,1000", "shape 1100,1100"}},
        {"its frame hidden", f.label, f.frame, {0, 0, 10000, 8000}, {"fill 0,0"}},
        {"its frame outside the area", f.label, nullptr, {5500, 0, 10000, 8000}, {"fill 5500,0"}},
        {"split on the form", &above, nullptr, {0, 0, 10000, 8000},
         {"fill 0,0", "fill 1000,1000", "shape 1100,1100", "fill 3000,3000", "text hi 3000,3000"}},
        {"split first in the frame", f.shape, nullptr, {1000, 1000, 1500, 1500},
         {"fill 1000,1000", "fill 1000,1000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        f.label->setVisible(true);
        f.frame->setVisible(true);
        if (c.hidden) c.hidden->setVisible(false);
        f.form.setLayerSplit(c.split);
        Recorder whole, layered;
        forms::paintForm(f.form, whole, c.area, whole.map);
        forms::paintForm(f.form, layered, c.area, layered.map, forms::Layer::Lower);
        EXPECT_EQ(layered.calls, c.lower);
        forms::paintForm(f.form, layered, c.area, layered.map, forms::Layer::Upper);
        EXPECT_EQ(layered.calls, whole.calls);
    }
}

// Only a change to what the lower layer paints marks it: controls below the
// split, the containers' and the form's colours, a form shown again. The
// split, what lies over it, and controls added on top later mark only the
// form's dirty region.
TEST(Forms, TheLowerLayerIsMarkedOnlyWhereItChanged) {
    SmallForm f;
    forms::Control* added = nullptr;
    const struct {
        const char* what;
        std::function<void()> change;
        bool lower;
    } cases[] = {
        {"a control below the split", [&] { f.shape->setFillColour(forms::rgb(1, 2, 3)); }, true},
        {"the container's colour", [&] { f.frame->setBackColour(forms::rgb(1, 2, 3)); }, true},
        {"the form's colour", [&] { f.form.root().setBackColour(forms::rgb(1, 2, 3)); }, true},
        {"the split control", [&] { f.label->setCaption("moved"); }, false},
        {"a control added on top",
         [&] {
             added = &f.form.add(ControlKind::Shape, "late", -1, f.frame);
             added->setSize(100, 100);
             added->setFillColour(forms::rgb(1, 2, 3));
         },
         false},
        {"the form shown again",
         [&] {
             f.form.setVisible(false);
             f.form.setVisible(true);
         },
         true},
    };
    f.form.setLayerSplit(f.label);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        f.form.clearDirty();
        c.change();
        EXPECT_FALSE(f.form.dirty().empty());
        EXPECT_EQ(!f.form.lowerDirty().empty(), c.lower);
    }
    f.form.setLayerSplit(nullptr);
    f.form.clearDirty();
    f.shape->setFillColour(forms::rgb(4, 5, 6));
    EXPECT_TRUE(f.form.lowerDirty().empty());
}

// ---------------------------------------------------------------------------
// Captions in their controls. The measure gives every character a width of
// half its points, and lines 12 apart, 10 high.

struct HalfPointMeasure : forms::TextMeasure {
    double textWidth(std::string_view text, const forms::Font& font) const override {
        return static_cast<double>(text.size()) * font.points / 2;
    }
    double lineHeight(const forms::Font&) const override { return 10; }
    double lineSpacing(const forms::Font&) const override { return 12; }
    forms::Extent chrome(ControlKind kind, const forms::Font&) const override {
        if (kind == ControlKind::CommandButton) return {4, 2};
        if (kind == ControlKind::ComboBox) return {20, 0};
        if (kind == ControlKind::OptionButton) return {15, 0};
        return {};
    }
};

struct Wrapping {
    const char* text;
    double width;  // at 10 points a character is 5 wide
    std::vector<std::string> lines;
};

TEST(TextLayout, WrapsAtBlanks) {
    const Wrapping cases[] = {
        {"Test Sound", 50, {"Test Sound"}},
        {"Test Sound", 49, {"Test", "Sound"}},
        {"  Test   Sound  ", 100, {"Test Sound"}},
        {"a verylongword b", 30, {"a", "verylongword", "b"}},
        {"one two three", 35, {"one two", "three"}},
        {"", 10, {}},
        {"   ", 10, {}},
    };
    const HalfPointMeasure m;
    const forms::Font font{"MS Sans Serif", 10, false};
    for (const Wrapping& c : cases)
        EXPECT_EQ(forms::wrapText(c.text, font, c.width, m), c.lines) << c.text << " in " << c.width;
}

struct Fitting {
    const char* name;
    ControlKind kind;
    const char* text;  // a caption, or a list's second item
    double points;
    forms::Extent box;
    double fitted;
    std::vector<std::string> lines;
};
void PrintTo(const Fitting& c, std::ostream* os) { *os << c.name; }

class FitTest : public ::testing::TestWithParam<Fitting> {};

TEST_P(FitTest, TakesTheLargestSizeThatFits) {
    const Fitting& c = GetParam();
    forms::Form form("F", 1000, 1000);
    forms::Control& control = form.add(c.kind, "c");
    if (c.kind == ControlKind::ComboBox)
        control.setItems({"ab", c.text});
    else
        control.setCaption(c.text);
    control.setFont({"MS Sans Serif", c.points, true});
    const forms::TextFit fit = forms::fitText(control, c.box, HalfPointMeasure{});
    EXPECT_DOUBLE_EQ(fit.font.points, c.fitted);
    EXPECT_EQ(fit.font.name, "MS Sans Serif");
    EXPECT_TRUE(fit.font.bold);
    EXPECT_EQ(fit.lines, c.lines);
}

INSTANTIATE_TEST_SUITE_P(TextLayout, FitTest, ::testing::Values(
    Fitting{"LabelFitsAtItsOwnSize", ControlKind::Label, "Game Type", 10, {45, 10}, 10, {"Game Type"}},
    // 9 characters in 40: 8.75 points make them 39.375 wide.
    Fitting{"LabelShrinksOnOneLine", ControlKind::Label, "Game Type", 10, {40, 11}, 8.75, {"Game Type"}},
    Fitting{"LabelWrapsWhenTwoLinesFit", ControlKind::Label, "Game Type", 10, {40, 22}, 10, {"Game", "Type"}},
    Fitting{"NeverBelowTheSmallest", ControlKind::Label, "Game Type", 10, {5, 5}, 6, {"Game", "Type"}},
    Fitting{"NoPositiveSizeTakesTheDefault", ControlKind::Label, "ab", -3, {100, 20}, 8.25, {"ab"}},
    // Inside its chrome a button has 39 x 22: two lines of up to 9 characters.
    Fitting{"ButtonWrapsInsideItsEdges", ControlKind::CommandButton, "Test Sound", 8, {43, 24}, 8, {"Test", "Sound"}},
    // 39 x 11: one line, where 10 characters need 7.75 points.
    Fitting{"ButtonShrinksToOneLine", ControlKind::CommandButton, "Test Sound", 12, {43, 13}, 7.75, {"Test Sound"}},
    Fitting{"OptionStaysOnOneLineBesideItsMark", ControlKind::OptionButton, "Off", 10, {30, 10}, 10, {"Off"}},
    Fitting{"OptionShrinksBesideItsMark", ControlKind::OptionButton, "Off", 10, {29, 10}, 9.25, {"Off"}},
    // The widest item, 10 characters, beside the arrow's 20.
    Fitting{"ListFitsItsWidestItem", ControlKind::ComboBox, "Walk Music", 10, {70, 10}, 10, {"ab", "Walk Music"}},
    Fitting{"ListShrinks", ControlKind::ComboBox, "Walk Music", 10, {60, 10}, 8, {"ab", "Walk Music"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A caption is fitted again exactly when what its fit depends on changed:
// its text (a list's items), its font or its box; the fit then follows the
// change.
struct CountingMeasure : HalfPointMeasure {
    double textWidth(std::string_view text, const forms::Font& font) const override {
        ++measured;
        return HalfPointMeasure::textWidth(text, font);
    }
    mutable int measured = 0;
};

TEST(TextLayout, CaptionFitsAreMadeAgainOnlyWhenTheirInputsChange) {
    struct Step {
        const char* what;
        std::function<void(forms::Control& label, forms::Control& list)> change;
        forms::Extent box;
        bool labelRefitted;
        bool listRefitted;
        double labelPoints;  // the label's fitted size after the step
    };
    const forms::Extent box{45, 10};
    const Step steps[] = {
        {"first sight", [](auto&, auto&) {}, box, true, true, 10},
        {"nothing changed", [](auto&, auto&) {}, box, false, false, 10},
        {"a longer caption", [](auto& l, auto&) { l.setCaption("Game Types"); }, box, true, false, 9},
        {"the same caption again", [](auto& l, auto&) { l.setCaption("Game Types"); }, box, false, false, 9},
        {"a list's typed text", [](auto&, auto& c) { c.setText("typed"); }, box, false, false, 9},
        {"a list's items", [](auto&, auto& c) { c.setItems({"a", "b"}); }, box, false, true, 9},
        {"a larger font",
         [](auto& l, auto& c) {
             l.setFont({"MS Sans Serif", 12, false});
             c.setFont({"MS Sans Serif", 12, false});
         },
         box, true, true, 9},
        {"a wider box", [](auto&, auto&) {}, {100, 10}, true, true, 12},
    };
    forms::Form form("F", 1000, 1000);
    forms::Control& label = form.add(ControlKind::Label, "Label1");
    label.setCaption("Game Type");
    label.setFont({"MS Sans Serif", 10, false});
    forms::Control& list = form.add(ControlKind::ComboBox, "Combo1");
    list.setItems({"Normal"});
    const CountingMeasure measure;
    forms::CaptionFits fits;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change(label, list);
        const int before = measure.measured;
        const auto [labelFit, labelRefitted] = fits.fit(label, s.box, measure);
        EXPECT_EQ(labelRefitted, s.labelRefitted);
        EXPECT_DOUBLE_EQ(labelFit.font.points, s.labelPoints);
        EXPECT_EQ(labelFit.lines, std::vector<std::string>{label.caption()});
        const auto [listFit, listRefitted] = fits.fit(list, s.box, measure);
        EXPECT_EQ(listRefitted, s.listRefitted);
        EXPECT_EQ(listFit.lines, list.items());
        // Only a fit made afresh measures anything.
        EXPECT_EQ(measure.measured > before, s.labelRefitted || s.listRefitted);
    }
    fits.clear();  // another density: everything is fitted afresh
    EXPECT_TRUE(fits.fit(label, {100, 10}, measure).refitted);
}

TEST(TextLayout, OneListOfFacesAskedFirst) {
    const auto classic = forms::fontFamilies({"MS Sans Serif", 8, false});
    ASSERT_FALSE(classic.empty());
    EXPECT_EQ(classic.front(), "MS Sans Serif");
    EXPECT_EQ(std::count(classic.begin(), classic.end(), "MS Sans Serif"), 1);
    EXPECT_EQ(classic.size(), forms::fallbackFamilies().size());
    EXPECT_EQ(std::count(classic.begin(), classic.end(), ""), 0) << "a face without a name";

    const auto other = forms::fontFamilies({"Comic Neue", 8, false});
    EXPECT_EQ(other.front(), "Comic Neue");
    EXPECT_EQ(std::vector<std::string>(other.begin() + 1, other.end()), classic);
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

namespace snakes::forms {
namespace {

// Twips to pixels the same on every platform: bad ratios fall back, edges
// map on their own, and a pixel rectangle comes back covered.
TEST(PixelMapping, RatiosEdgesAndCover) {
    struct Ratio {
        double given;
        double used;
    };
    for (const Ratio& r : {Ratio{15, 15}, Ratio{7.5, 7.5}, Ratio{0, 15}, Ratio{-3, 15},
                           Ratio{std::numeric_limits<double>::quiet_NaN(), 15},
                           Ratio{std::numeric_limits<double>::infinity(), 15}, Ratio{0.1, 0.5},
                           Ratio{5000, 1440}}) {
        EXPECT_EQ(PixelMapping(r.given, r.given).twipsPerPixelX(), r.used) << r.given;
    }
    EXPECT_EQ(PixelMapping::forDpi(96, 192).twipsPerPixelY(), 7.5);
    EXPECT_EQ(PixelMapping::forDpi(0, -1).twipsPerPixelX(), 15);

    const PixelMapping map(7.5, 12);
    // Neighbouring squares, 855 twips wide and 840 apart, overlap by the
    // same pixels wherever they lie.
    for (int c = 0; c < 10; ++c) {
        const PixelRect a = map.rect({360 + 840 * c, 0, 360 + 840 * c + 855, 855});
        const PixelRect b = map.rect({360 + 840 * (c + 1), 0, 360 + 840 * (c + 2) + 15, 855});
        EXPECT_EQ(a.right - b.left, 2) << "column " << c;
    }
    EXPECT_TRUE(map.rect({100, 100, 101, 200}).empty());  // both edges round to one pixel line
    // One font-size rule for every platform: 20 twips a point, rounded, at
    // least a pixel; a size that is no usable number is the default 8.25 pt.
    const struct {
        double points, tpp;
        int pixels;
    } fonts[] = {{8.25, 15, 11}, {13.5, 15, 18}, {29.25, 15, 39}, {8.25, 7.5, 22}, {0, 15, 11},
                 {-4, 15, 11}, {std::numeric_limits<double>::quiet_NaN(), 15, 11}, {1000, 15, 11},
                 {0.1, 15, 1}, {999, 1440, 14}};
    for (const auto& f : fonts) {
        forms::Font font;
        font.points = f.points;
        EXPECT_EQ(PixelMapping(15, f.tpp).fontPixels(font), f.pixels) << f.points << " pt at " << f.tpp;
    }

    // What the front ends ask of it besides rectangles: places that fall
    // between pixels or twips (half rounding away from zero), the ratio in
    // whole twips for a screen's metrics, the density it stands for, and
    // no number at all.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        int got, want;
    } asked[] = {
        {"10.5 px at 7.5 is 78.75 twips", map.twipsX(10.5), 79},
        {"53 px at 7.5 is 397.5 twips", map.twipsX(53), 398},
        {"-53 px at 7.5", map.twipsX(-53), -398},
        {"3.25 px at 12 is 39 twips", map.twipsY(3.25), 39},
        {"7.5 twips at 15 is half a pixel", PixelMapping(15, 15).x(7.5), 1},
        {"7 twips at 15", PixelMapping(15, 15).x(7.0), 0},
        {"a pointer place that is no number", map.twipsX(nan), 0},
        {"a twip place that is no number", map.x(nan), 0},
        {"7.5 in whole twips", map.wholeTwipsPerPixelX(), 8},
        {"12 in whole twips", map.wholeTwipsPerPixelY(), 12},
        {"7.5 twips a pixel is 192 DPI", map.dpiX(), 192},
        {"12 twips a pixel is 120 DPI", map.dpiY(), 120},
        {"144 DPI and back", PixelMapping::forDpi(144, 144).dpiX(), 144},
        {"7 twips a pixel is 205.7 DPI, rounded", PixelMapping(7, 7).dpiY(), 206},
    };
    for (const auto& a : asked) EXPECT_EQ(a.got, a.want) << a.what;

    // The twips of a pixel rectangle cover all of it, at whole and
    // fractional ratios, and map back to a cover of it.
    for (const PixelMapping& m : {map, PixelMapping(1440.0 / 144 / 1.5, 20.0 / 3)}) {
        for (const PixelRect px : {PixelRect{0, 0, 1, 1}, PixelRect{3, 7, 13, 9}, PixelRect{-5, -9, -1, -5},
                                   PixelRect{1, 1, 2, 2}}) {
            const Rect tw = m.twips(px);
            EXPECT_LE(tw.left, px.left * m.twipsPerPixelX());
            EXPECT_LE(tw.top, px.top * m.twipsPerPixelY());
            EXPECT_GE(tw.right, px.right * m.twipsPerPixelX());
            EXPECT_GE(tw.bottom, px.bottom * m.twipsPerPixelY());
            const PixelRect back = m.rect(tw);
            EXPECT_LE(back.left, px.left);
            EXPECT_LE(back.top, px.top);
            EXPECT_GE(back.right, px.right);
            EXPECT_GE(back.bottom, px.bottom);
        }
    }
}

}  // namespace
}  // namespace snakes::forms
