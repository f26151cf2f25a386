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
#include "forms/pixel_mapping.h"
#include "forms/text_layout.h"
#include "canvas/embedded_pictures.h"

namespace snakes::win32 {

// Fonts standing in for a control's own, by the address of the control's
// font (the canvas is told only that): captions shrunk to fit.
using FontOverrides = std::unordered_map<const forms::Font*, forms::Font>;

// The core's pixel mapping (forms/pixel_mapping.h) in Windows' rectangles.
class TwipMap {
public:
    // A ratio that is not a positive finite number counts as 15.
    explicit TwipMap(double twipsPerPixelX = 15, double twipsPerPixelY = 15)
        : map_(twipsPerPixelX, twipsPerPixelY) {}
    // The ratio for a display density in dots per inch.
    static TwipMap forDpi(int dpiX, int dpiY) { return TwipMap(forms::PixelMapping::forDpi(dpiX, dpiY)); }

    double tppX() const { return map_.twipsPerPixelX(); }
    double tppY() const { return map_.twipsPerPixelY(); }
    int x(forms::Twips t) const { return map_.x(t); }
    int y(forms::Twips t) const { return map_.y(t); }
    int fontPixels(const forms::Font& f) const { return map_.fontPixels(f); }
    // The pixels a twip rectangle covers; each edge mapped on its own.
    RECT rect(const forms::Rect& r) const {
        const forms::PixelRect px = map_.rect(r);
        return RECT{px.left, px.top, px.right, px.bottom};
    }
    // A twip rectangle whose mapping covers every pixel of px.
    forms::Rect twips(const RECT& px) const {
        return map_.twips({static_cast<int>(px.left), static_cast<int>(px.top),
                           static_cast<int>(px.right), static_cast<int>(px.bottom)});
    }
    forms::Twips twipsX(int px) const { return map_.twipsX(px); }
    forms::Twips twipsY(int px) const { return map_.twipsY(px); }

private:
    explicit TwipMap(const forms::PixelMapping& map) : map_(map) {}
    forms::PixelMapping map_;
};

// GDI fonts by face, size and weight, made once and kept for the program's
// life. A face the system lacks falls back to the core's stand-in faces
// (forms::fontFamilies), the first one installed.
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
    // dc must outlive the canvas. Pictures and fonts are borrowed. origin is
    // the pixel of the form that lies at the DC's (0, 0): a picture of a
    // part of the form gets the same pixels as one of the whole form,
    // hatches in the same phase.
    GdiCanvas(HDC dc, const PictureSet& pictures, FontCache& fonts, TwipMap map,
              const FontOverrides* overrides = nullptr, POINT origin = {0, 0});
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
    void alignBrushes();
    void fillPixels(const RECT& r, COLORREF c);

    HDC dc_;
    const PictureSet& pictures_;
    FontCache& fonts_;
    TwipMap map_;
    const FontOverrides* overrides_;
    POINT origin_;
    RECT clip_{};
    bool clipped_ = false;
    int saved_;
};

// The pixel height of a font at a twip mapping (1 point = 20 twips).
int fontPixels(const forms::Font& f, const TwipMap& map);

// Text measured in pixels with the fonts of a FontCache.
class GdiTextMeasure final : public forms::TextMeasure {
public:
    GdiTextMeasure(FontCache& fonts, TwipMap map);
    ~GdiTextMeasure() override;
    GdiTextMeasure(const GdiTextMeasure&) = delete;
    GdiTextMeasure& operator=(const GdiTextMeasure&) = delete;
    // Measures at another density from now on.
    void setMap(TwipMap map) { map_ = map; }
    double textWidth(std::string_view text, const forms::Font& font) const override;
    double lineHeight(const forms::Font& font) const override;
    forms::Extent chrome(forms::ControlKind kind, const forms::Font& font) const override;

private:
    void select(const forms::Font& font) const;
    FontCache& fonts_;
    TwipMap map_;
    HDC dc_;
};

// Paints the part of a form inside area (twips); the DC's (0, 0) shows the
// form's pixel origin.
void paintArea(HDC dc, const forms::Form& form, const PictureSet& pictures, FontCache& fonts,
               const forms::Rect& area, const TwipMap& map,
               const FontOverrides* overrides = nullptr, POINT origin = {0, 0});

}  // namespace snakes::win32
