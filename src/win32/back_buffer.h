// An off-screen picture of a form, kept between frames: what changed is
// painted into it through the GDI canvas, and the window copies it to the
// screen when asked to paint. So the screen gets only the dirty parts, and
// a window uncovered by another one is restored without asking the core.
#pragma once

#include <windows.h>

#include "forms/form.h"
#include "gdi_canvas.h"
#include "picture_set.h"

namespace snakes::win32 {

class BackBuffer {
public:
    BackBuffer(const PictureSet& pictures, FontCache& fonts, TwipMap map)
        : pictures_(pictures), fonts_(fonts), map_(map) {}
    BackBuffer(const BackBuffer&) = delete;
    BackBuffer& operator=(const BackBuffer&) = delete;
    ~BackBuffer();

    const TwipMap& map() const { return map_; }
    // Fonts that stand in for controls' own when painting (borrowed).
    void setFontOverrides(const FontOverrides* overrides) { overrides_ = overrides; }
    // Makes the picture w x h pixels and paints the whole form into it.
    void resize(const forms::Form& form, int width, int height);
    // Paints the form's dirty parts into the picture, clears them, and marks
    // them for repainting in hwnd (if any). Returns false when nothing
    // changed.
    bool paintDirty(forms::Form& form, HWND hwnd);
    // Copies the picture to the window's invalid area.
    void blit(HDC target, const RECT& area) const;
    // Answers the window's WM_PAINT: its invalid area comes from the picture.
    void paint(HWND hwnd) const;
    // The colour of one pixel of the picture (0x00RRGGBB); tests read it.
    HDC dc() const { return dc_; }

private:
    const PictureSet& pictures_;
    FontCache& fonts_;
    TwipMap map_;
    const FontOverrides* overrides_ = nullptr;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ oldBitmap_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace snakes::win32
