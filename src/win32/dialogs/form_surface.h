// A dialog window built from a core form: the form's shapes, lines, labels
// and pictures are painted through the GDI canvas (via a back buffer), and
// every control the core calls native (forms::dialogPart: lists, option
// buttons, check boxes, buttons) is a real Windows control placed where the
// form's twips put it. How captions fit, and when they are fitted again, is
// the core's (forms::CaptionFits), measured in GDI's fonts. The native controls mirror their
// core controls; what the user does reaches the core controls, and refresh()
// brings the native ones back in line with the model.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/window_object.h"
#include "canvas/back_buffer.h"
#include "forms/form.h"
#include "forms/text_layout.h"

namespace snakes::win32 {

class FormSurface {
public:
    FormSurface(forms::Form& form, const EmbeddedPictures& pictures, FontCache& fonts,
                forms::PixelMapping map);
    virtual ~FormSurface();
    FormSurface(const FormSurface&) = delete;
    FormSurface& operator=(const FormSurface&) = delete;

    // Creates the window, centred over owner (or the screen), hidden.
    // toolWindow: a tool window's border, without a task-bar button.
    bool createWindow(HWND owner, bool toolWindow);
    HWND hwnd() const { return hwnd_; }
    forms::Form& form() { return form_; }

    // Paints what changed in the form and updates the native controls.
    void present(bool now);
    // Every native control from its core control.
    void refresh();
    // The native control that shows a core control (null when none does).
    HWND nativeFor(const forms::Control& c) const;

    // Lays the dialog out again at another density (the window moved to a
    // monitor of another scaling): the client area, every native control's
    // place and font, and the painted parts all follow the form's twips at
    // the new ratio, captions fitted again. The window keeps its top left
    // corner at suggested's (when given).
    void rescale(forms::PixelMapping map, const RECT* suggested);

protected:
    // The window's close control, and Esc.
    virtual void closeRequested() = 0;
    // Enter, where no button has the focus.
    virtual void defaultRequested() {}
    // Called after any input went into the core.
    virtual void afterInput() {}

private:
    struct Entry {
        forms::Control* control;
        HWND hwnd;
        forms::Colour shownFore = 0;
        forms::Colour shownBack = 0;
        std::string shownText;  // an editable list's text, as last set or typed
    };
    template <class T>
    friend LRESULT CALLBACK objectWindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp);
    void buildControls();
    // Places a native control where its twips put it and gives it its
    // fitted font.
    void place(const Entry& e);
    // Sets a native control's fitted font.
    void setFont(const Entry& e, bool redraw);
    void refresh(Entry& e);
    Entry* entryFor(HWND child);
    void command(Entry& e, int code);
    void drawButton(const DRAWITEMSTRUCT& d);
    void drawListItem(const DRAWITEMSTRUCT& d);
    HBRUSH brushFor(forms::Colour c);

    // Fits a control's caption to its box: the font its label is painted
    // in, or its native control is set in. True when that font changed.
    bool fit(forms::Control& c);

    forms::Form& form_;
    FontCache& fonts_;
    BackBuffer buffer_;
    GdiTextMeasure measure_;
    forms::CaptionFits fits_;
    // The fitted fonts, by the font of the control they stand in for.
    FontOverrides fitted_;
    HWND hwnd_ = nullptr;
    std::vector<Entry> entries_;
    std::vector<std::pair<forms::Colour, HBRUSH>> brushes_;
    bool refreshing_ = false;
};

}  // namespace snakes::win32
