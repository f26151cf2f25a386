// The client area of a dialog built from a core form. The core says which
// controls are native (forms::dialogPart) and how each caption is set, and
// when it must be set again (forms::CaptionFits, through this front end's
// text measure); this surface only builds the widgets. Every control that shows becomes one child widget, in
// stacking order, and paints itself whole: lists, option buttons, check boxes
// and buttons as Qt's own controls; labels and pictures as Qt labels, their
// backs included; shapes and lines through the core's painter. So a line laid
// over a label stays in sight and a label laid over another hides it. The
// widgets mirror their controls; what the user does reaches the controls,
// and refresh() brings the widgets back in line with the model.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "canvas/embedded_pictures.h"
#include "canvas/qt_canvas.h"
#include "forms/dirty_region.h"
#include "forms/form.h"
#include "forms/text_layout.h"

class QDialog;
class QStyle;

namespace snakes::qt {

QColor toQColor(forms::Colour c);
// The control's font at its own size, in the core's families.
QFont toQFont(const forms::Font& f);

class FormSurface : public QWidget {
public:
    // Builds the widgets of the form's own controls (the dialogs have no
    // frames). dpiX, dpiY: the screen's logical resolution, so that
    // px = twips * dpi / 1440. A list takes typed text when its control is
    // editable, and only its items otherwise, and never completes what is
    // typed.
    FormSurface(forms::Form& form, const EmbeddedPictures& pictures, double dpiX, double dpiY,
                QWidget* parent = nullptr);
    ~FormSurface() override;

    // The widget that shows a control; null for timers and folder lists.
    QWidget* widgetFor(const forms::Control& control) const;
    QSize clientSize() const { return formPixelSize(form_, mapping_); }

    // Every widget from its control: place, text, selection, value, colours,
    // font, visibility and enabled state.
    void refresh();
    // Only the widgets of controls inside the changed areas.
    void refresh(const forms::DirtyRegion& changed);
    // The text and back colours of one control's widget, or of every one.
    void refreshColours(const forms::Control& control);
    void refreshColours();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Entry {
        forms::Control* control;
        QWidget* widget;
        QString shownText;  // a button's caption, broken into lines that fit
        int shownPicture = forms::kNoPicture;
    };

    QWidget* build(forms::Control& c);
    void refresh(Entry& e);
    // Sets the widget's font at the size the core finds for its box, when
    // the core fitted it afresh.
    void fitFont(Entry& e, const QRect& box);
    // A button pressed: its control's click, then every widget from the
    // model.
    void press(forms::Control& button);

    forms::Form& form_;
    const EmbeddedPictures& pictures_;
    forms::PixelMapping mapping_;
    QStyle* style_;
    std::unique_ptr<forms::TextMeasure> measure_;
    forms::CaptionFits fits_;
    std::vector<Entry> entries_;
    std::unordered_map<const forms::Control*, QWidget*> widgets_;
    bool refreshing_ = false;
};

// Makes the form the dialog's whole client area, at the form's size and
// under its caption, with the given button as the default one.
FormSurface* fillDialog(QDialog& dialog, forms::Form& form, const EmbeddedPictures& pictures,
                        const forms::Control& defaultButton);

}  // namespace snakes::qt
