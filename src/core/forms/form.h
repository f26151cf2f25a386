// A window of named controls placed in twips, with its stacking order, its
// timers and the region that changed since it was last painted.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/control.h"
#include "forms/dirty_region.h"

namespace snakes::forms {

// Where a form's timers read the time, in milliseconds of any fixed origin.
class TimerClock {
public:
    virtual ~TimerClock() = default;
    virtual std::int64_t nowMs() const = 0;
};

class Form {
public:
    // The form itself is the root control, a frame of the given client size.
    Form(std::string name, Twips clientWidth, Twips clientHeight);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Control& root() { return *controls_.front(); }
    const Control& root() const { return *controls_.front(); }
    const std::string& name() const { return root().name(); }

    // Adds a control on top of the stacking order of its container (the form
    // when parent is null).
    Control& add(ControlKind kind, std::string name, int index = -1, Control* parent = nullptr);

    // Finds a control by name and index (-1 for a control that is not an
    // element of an array); null when there is none.
    Control* find(std::string_view name, int index = -1) const;
    // As find, but a missing control is a programming error.
    Control& get(std::string_view name, int index = -1) const;

    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    const std::vector<Control*>& timers() const { return timers_; }

    // The topmost shown control under a point in form coordinates that takes
    // mouse input (shapes and lines let it through); the root when none does.
    Control& hitTest(Twips x, Twips y);

    // Loaded forms are drawn when visible; a hidden form marks nothing dirty.
    bool visible() const { return root().visible(); }
    void setVisible(bool v);
    // Called as a hidden form is about to be shown.
    std::function<void()> beforeShow;

    void invalidate(const Rect& r);
    const DirtyRegion& dirty() const { return dirty_; }
    void clearDirty() {
        dirty_.clear();
        lowerDirty_.clear();
    }

    // The form painted in two layers: the lower one is all that is painted
    // before firstUpper (the form's colour, its containers' backgrounds and
    // every control below it in stacking order), the upper one firstUpper and
    // all that is painted after it (see paintForm). A front end may keep the
    // lower layer as a picture and paint only the upper one over it where
    // nothing below changed. Null, as a new form has, splits nothing.
    void setLayerSplit(const Control* firstUpper);
    const Control* layerSplit() const { return split_; }
    // The part of dirty() where the lower layer changed; empty without a
    // split. clearDirty() clears both.
    const DirtyRegion& lowerDirty() const { return lowerDirty_; }

    // Attaches the clock the timers run on; timers that are on start counting
    // from now.
    void setTimerClock(const TimerClock* clock);
    std::int64_t nowMs() const { return clock_ ? clock_->nowMs() : 0; }

private:
    friend class Control;

    // Marks r, where c paints, dirty, and also in the lower layer when c
    // belongs to it.
    void markChanged(const Control& c, const Rect& r);
    // Numbers every control in painting order (containers before what they hold).
    void numberPaintOrder();

    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<Control*> timers_;
    DirtyRegion dirty_;
    DirtyRegion lowerDirty_;
    const Control* split_ = nullptr;
    bool paintOrderKnown_ = false;
    const TimerClock* clock_ = nullptr;
};

}  // namespace snakes::forms
