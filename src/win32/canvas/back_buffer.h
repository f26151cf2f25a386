// An off-screen picture of a part of a form, kept between frames: what
// changed is painted into it through the GDI canvas, and the window copies it
// to the screen when asked to paint. So the screen gets only the dirty parts,
// and a window uncovered by another one is restored without asking the core.
//
// The picture covers one rectangle of the form's pixels, its place: the
// whole form for a dialog, only the board frame for the game window (whose
// backdrop is one flat colour the system fills), so that its memory does not
// grow with the screen.
#pragma once

#include <windows.h>

#include "canvas/embedded_pictures.h"
#include "canvas/gdi_canvas.h"
#include "forms/form.h"

namespace snakes::win32 {

class BackBuffer {
public:
    BackBuffer(const EmbeddedPictures& pictures, FontCache& fonts, forms::PixelMapping map)
        : pictures_(pictures), fonts_(fonts), map_(map) {}
    BackBuffer(const BackBuffer&) = delete;
    BackBuffer& operator=(const BackBuffer&) = delete;
    ~BackBuffer();

    const forms::PixelMapping& map() const { return map_; }
    // A new density; the next cover() or resize() paints at it.
    void setMap(forms::PixelMapping map) { map_ = map; }
    // Fonts that stand in for controls' own when painting (borrowed).
    void setFontOverrides(const FontOverrides* overrides) { overrides_ = overrides; }
    // Makes the picture cover place (pixels of the form) and paints that
    // part of the form into it. An empty place keeps no picture.
    void cover(const forms::Form& form, const RECT& place);
    // The whole form, w x h pixels from its top left corner.
    void resize(const forms::Form& form, int width, int height) {
        cover(form, RECT{0, 0, width, height});
    }
    const RECT& place() const { return place_; }
    // Whether the window erases its background before it copies the picture.
    enum class Erase {
        Never,
        // Where a dirty part reaches past the picture: only there does the
        // window show anything but the picture.
        PastPicture,
    };
    // Paints the form's dirty parts that lie in the place into the picture,
    // clears the dirty region, and has hwnd (if any) repaint all of them in
    // one request: at once when now is set (the window itself, not its
    // child windows), else when its messages next run. Returns false when
    // nothing changed.
    bool paintDirty(forms::Form& form, HWND hwnd, Erase erase = Erase::Never, bool now = false);
    // Copies the part of area (pixels of the form) that the picture covers.
    void blit(HDC target, const RECT& area) const;
    // Answers the window's WM_PAINT: its invalid area comes from the picture.
    void paint(HWND hwnd) const;
    // The picture's device context; its (0, 0) is the place's top left
    // corner. Tests read pixels from it.
    HDC dc() const { return dc_; }

private:
    void release();

    const EmbeddedPictures& pictures_;
    FontCache& fonts_;
    forms::PixelMapping map_;
    const FontOverrides* overrides_ = nullptr;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ oldBitmap_ = nullptr;
    RECT place_{};
};

}  // namespace snakes::win32
