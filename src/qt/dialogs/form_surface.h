// The client area of a dialog built from a core form: one Qt widget for each
// control that shows text or a picture or takes input, placed where the
// form's twips put it. Behind them the surface paints, in stacking order, the
// form's shapes, lines and the backs of its labels, so that a line laid over
// a label's box stays in sight; the labels' widgets draw only their text. The
// widgets mirror their controls; what the user does reaches the controls,
// and refresh() brings every widget back in line with the model.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "canvas/pictures.h"
#include "canvas/qt_canvas.h"
#include "forms/form.h"

class QStyle;

namespace snakes::qt {

QColor toQColor(forms::Colour c);
// The control's font; a face the system lacks falls back to a close
// sans-serif one.
QFont toQFont(const forms::Font& f);

class FormSurface : public QWidget {
public:
    // Builds the widgets of the form's own controls (the dialogs have no
    // frames). dpiX, dpiY: the screen's logical resolution, so that
    // px = twips * dpi / 1440. A list takes typed text when its control is
    // editable, and only its items otherwise.
    FormSurface(forms::Form& form, const PictureSet& pictures, double dpiX, double dpiY,
                QWidget* parent = nullptr);
    ~FormSurface() override;

    // The widget that shows a control; null for shapes, lines, timers and
    // folder lists.
    QWidget* widgetFor(const forms::Control& control) const;
    QSize clientSize() const { return mapping_.size(form_); }

    // Every widget from its control: place, text, selection, value, colours,
    // font, visibility and enabled state.
    void refresh();
    // The text and back colours of one control's widget.
    void refreshColours(const forms::Control& control);

    // What a button does when pressed; by default its control's click.
    // After every press and edit the widgets are refreshed from the model.
    void setButtonAction(const forms::Control& button, std::function<void()> action);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Entry {
        forms::Control* control;
        QWidget* widget;
        // What the widget was last fitted to, so that unchanged controls are
        // not measured again.
        forms::Font fittedFont;
        std::string fittedText;
        QSize fittedSize;
        QString shownText;  // a button's caption, broken into lines that fit
        int shownPicture = forms::kNoPicture;
    };

    QWidget* build(forms::Control& c);
    void refresh(Entry& e);
    // Picks the largest size of the control's font, at most its own, at which
    // the text fits the box.
    void fitFont(Entry& e, const QRect& box);
    void press(forms::Control& button);

    forms::Form& form_;
    const PictureSet& pictures_;
    TwipMapping mapping_;
    QStyle* style_;
    std::vector<Entry> entries_;
    std::unordered_map<const forms::Control*, QWidget*> widgets_;
    std::unordered_map<const forms::Control*, std::function<void()>> actions_;
    bool refreshing_ = false;
};

}  // namespace snakes::qt
