// One named control of a form: shape, line, label, image, frame, timer, or
// one of the dialog kinds (list, option button, check box, button, folder
// list). Every control carries the same set of design properties; each kind
// uses the ones that make sense for it. Changing a property that shows on
// screen marks the control's old and new bounds dirty on its form.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/colour.h"
#include "forms/geometry.h"

namespace snakes::forms {

class Form;

enum class ControlKind : std::uint8_t {
    Shape,
    Line,
    Label,
    Image,
    Frame,
    Timer,
    ComboBox,
    OptionButton,
    CheckBox,
    CommandButton,
    FolderList,
};

enum class ShapeKind : std::uint8_t {
    Rectangle,
    Square,
    Oval,
    Circle,
    RoundedRectangle,
    RoundedSquare,
};

enum class FillStyle : std::uint8_t {
    Solid,
    Transparent,
    HorizontalLines,
    VerticalLines,
    UpwardDiagonal,
    DownwardDiagonal,
    Cross,
    DiagonalCross,
};

enum class Alignment : std::uint8_t { Left, Right, Center };

struct Font {
    std::string name = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;
    friend bool operator==(const Font&, const Font&) = default;
};

// No picture.
inline constexpr int kNoPicture = -1;

using Handler = std::function<void()>;
using MouseHandler = std::function<void(Twips x, Twips y)>;
using KeyHandler = std::function<void(int key)>;

class Control {
public:
    Control(Form& form, ControlKind kind, std::string name, int index, Control* parent);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // Identity.
    Form& form() const { return *form_; }
    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    int index() const { return index_; }  // -1 when not an element of a control array
    std::string displayName() const;      // "Shape1(5)", "Command2"
    Control* parent() const { return parent_; }
    const std::vector<Control*>& children() const { return children_; }

    // Place and size, relative to the containing frame (or the form).
    Twips left() const { return left_; }
    Twips top() const { return top_; }
    Twips width() const { return width_; }
    Twips height() const { return height_; }
    void setLeft(Twips v) { move(v, top_); }
    void setTop(Twips v) { move(left_, v); }
    void move(Twips left, Twips top);
    void setSize(Twips width, Twips height);
    Rect bounds() const { return {left_, top_, left_ + width_, top_ + height_}; }
    // The area the control may paint, in form coordinates, clipped by its
    // containers.
    Rect screenBounds() const;

    // Line ends, relative to the container.
    Twips x1() const { return x1_; }
    Twips y1() const { return y1_; }
    Twips x2() const { return x2_; }
    Twips y2() const { return y2_; }
    void setLine(Twips x1, Twips y1, Twips x2, Twips y2);

    bool visible() const { return visible_; }
    void setVisible(bool v);
    // Visible itself and inside visible containers.
    bool shown() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);

    // Shapes.
    ShapeKind shape() const { return shape_; }
    void setShape(ShapeKind v) { assign(shape_, v); }
    Colour fillColour() const { return fillColour_; }
    void setFillColour(Colour v) { assign(fillColour_, v); }
    FillStyle fillStyle() const { return fillStyle_; }
    void setFillStyle(FillStyle v) { assign(fillStyle_, v); }
    Colour borderColour() const { return borderColour_; }
    void setBorderColour(Colour v) { assign(borderColour_, v); }
    int borderWidth() const { return borderWidth_; }  // pixels; also a line's width
    void setBorderWidth(int v);
    bool borderVisible() const { return borderVisible_; }
    void setBorderVisible(bool v) { assign(borderVisible_, v); }

    // Labels, buttons and lists.
    const std::string& caption() const { return caption_; }
    void setCaption(std::string_view v);
    Colour foreColour() const { return foreColour_; }
    void setForeColour(Colour v) { assign(foreColour_, v); }
    Colour backColour() const { return backColour_; }
    void setBackColour(Colour v) { assign(backColour_, v); }
    bool transparent() const { return transparent_; }
    void setTransparent(bool v) { assign(transparent_, v); }
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment v) { assign(alignment_, v); }
    const Font& font() const { return font_; }
    void setFont(Font v);

    // Images.
    int picture() const { return picture_; }
    void setPicture(int v) { assign(picture_, v); }
    bool stretch() const { return stretch_; }
    void setStretch(bool v) { assign(stretch_, v); }

    // Lists, option buttons and check boxes.
    const std::vector<std::string>& items() const { return items_; }
    // A list that also takes typed text (otherwise only its items).
    bool editable() const { return editable_; }
    void setEditable(bool v) { editable_ = v; }
    void setItems(std::vector<std::string> items);
    int listIndex() const { return listIndex_; }  // -1 = nothing selected
    void setListIndex(int v);
    // The text of a list (its selected item, or what was typed into it).
    const std::string& text() const { return caption_; }
    void setText(std::string_view v) { setCaption(v); }
    int value() const { return value_; }  // option button: 0/1, check box: 0, 1 or 2
    // Selecting an option button clears the other option buttons of its
    // container and raises its click, as the form engine does; selecting it
    // again changes nothing.
    void setValue(int v);

    // Timers.
    int interval() const { return interval_; }
    void setInterval(int ms) { interval_ = ms; }
    // When the next tick falls due, in the form clock's milliseconds.
    std::int64_t dueMs() const { return dueMs_; }
    void setDueMs(std::int64_t ms) { dueMs_ = ms; }
    // When the tick being delivered (or the last one) was delivered: its
    // handler's "now", also when the tick is delivered later in a batch.
    std::int64_t tickMs() const { return tickMs_; }
    void setTickMs(std::int64_t ms) { tickMs_ = ms; }
    // A timer whose ticks take no time and change nothing that shows while
    // its form is hidden: it then wakes no one, and its ticks are delivered
    // in a batch when something next runs (see TimerQueue).
    bool quietWhileHidden() const { return quietWhileHidden_; }
    void setQuietWhileHidden(bool v) { quietWhileHidden_ = v; }

    // Event handlers, attached by whoever owns the behaviour.
    Handler onClick;
    Handler onDblClick;
    MouseHandler onMouseDown;
    MouseHandler onMouseMove;
    KeyHandler onKeyDown;
    Handler onTimer;

    // Raises the click, as the form engine does; a disabled label ignores it.
    void click();

private:
    friend class Form;

    template <class T>
    void assign(T& field, const T& value) {
        if (field == value) return;
        field = value;
        touch();
    }
    void touch();  // marks the current bounds dirty when the control shows
    Rect ownBounds() const;  // in the container's coordinates, a line's with its width
    // In form coordinates, clipped by the containers; nothing when asked for
    // shown containers only and one of them is hidden.
    std::optional<Rect> clippedBounds(bool onlyIfContainersShown) const;
    void markBounds(bool ifParentsShown);

    Form* form_;
    ControlKind kind_;
    std::string name_;
    int index_;
    Control* parent_;
    std::vector<Control*> children_;
    int paintOrder_ = 0;  // place in the form's painting walk (Form keeps it)

    Twips left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    Twips x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    bool visible_ = true;
    bool enabled_ = true;

    ShapeKind shape_ = ShapeKind::Rectangle;
    Colour fillColour_ = kBlack;
    FillStyle fillStyle_ = FillStyle::Transparent;
    Colour borderColour_ = kBlack;
    int borderWidth_ = 1;
    bool borderVisible_ = true;

    std::string caption_;
    Colour foreColour_ = kBlack;
    Colour backColour_ = kBlack;
    bool transparent_ = false;
    Alignment alignment_ = Alignment::Left;
    Font font_;

    int picture_ = kNoPicture;
    bool stretch_ = false;

    std::vector<std::string> items_;
    int listIndex_ = -1;
    bool editable_ = false;
    int value_ = 0;

    int interval_ = 0;
    std::int64_t dueMs_ = 0;
    std::int64_t tickMs_ = 0;
    bool quietWhileHidden_ = false;
};

}  // namespace snakes::forms
