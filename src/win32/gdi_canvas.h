// The core's Canvas on a GDI device context, and the mapping between twips
// of a form and pixels of the screen.
//
// Twips become pixels through a twips-per-pixel ratio per axis (15 at 96 DPI,
// 10 at 144 DPI, 7.5 at 192 DPI). Every edge is mapped on its own,
// px = round(twips / ratio), so shapes that share an edge in twips share it
// in pixels too and neighbouring squares tile without gaps.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include "forms/canvas.h"
#include "forms/form.h"
#include "picture_set.h"

namespace snakes::win32 {

class TwipMap {
public:
    // A ratio that is not a positive finite number counts as 15.
    explicit TwipMap(double twipsPerPixelX = 15, double twipsPerPixelY = 15);
    // The ratio for a display density in dots per inch.
    static TwipMap forDpi(int dpiX, int dpiY);

    double tppX() const { return tppX_; }
    double tppY() const { return tppY_; }
    int x(forms::Twips t) const;
    int y(forms::Twips t) const;
    // The pixels a twip rectangle covers; each edge mapped on its own.
    RECT rect(const forms::Rect& r) const;
    // A twip rectangle whose mapping covers every pixel of px.
    forms::Rect twips(const RECT& px) const;
    forms::Twips twipsX(int px) const;
    forms::Twips twipsY(int px) const;

private:
    double tppX_;
    double tppY_;
};

// GDI fonts by face, size and weight, made once and kept for the program's
// life. "MS Sans Serif" falls back to Microsoft Sans Serif, Arial, Tahoma and
// Liberation Sans, in that order, when the system does not have it.
class FontCache {
public:
    FontCache() = default;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();
    HFONT font(const forms::Font& f, int pixelHeight);
    // The face the system gave for a request (for tests and the log).
    static std::wstring faceOf(HFONT font);

private:
    std::unordered_map<std::wstring, HFONT> fonts_;
};

class GdiCanvas final : public forms::Canvas {
public:
    // dc must outlive the canvas. Pictures and fonts are borrowed.
    GdiCanvas(HDC dc, const PictureSet& pictures, FontCache& fonts, TwipMap map);
    ~GdiCanvas() override;
    GdiCanvas(const GdiCanvas&) = delete;
    GdiCanvas& operator=(const GdiCanvas&) = delete;

    void setClip(const forms::Rect& r) override;
    void fillRect(const forms::Rect& r, forms::Colour c) override;
    void drawShape(const forms::Rect& r, const forms::ShapeStyle& style) override;
    void drawLine(forms::Twips x1, forms::Twips y1, forms::Twips x2, forms::Twips y2,
                  forms::Colour c, int widthPx) override;
    void drawText(const forms::Rect& r, std::string_view text,
                  const forms::TextStyle& style) override;
    void drawImage(const forms::Rect& r, int picture, bool stretch) override;

private:
    void restoreClip();
    void fillPixels(const RECT& r, COLORREF c);

    HDC dc_;
    const PictureSet& pictures_;
    FontCache& fonts_;
    TwipMap map_;
    RECT clip_{};
    bool clipped_ = false;
    int saved_;
};

// Paints the part of a form inside area (twips).
void paintArea(HDC dc, const forms::Form& form, const PictureSet& pictures, FontCache& fonts,
               const forms::Rect& area, const TwipMap& map);

}  // namespace snakes::win32
