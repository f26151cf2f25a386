// The core's Canvas on a GDI device context.
//
// Twips become pixels only through the core's mapping (forms::PixelMapping:
// 15 twips a pixel at 96 DPI, 10 at 144 DPI, 7.5 at 192 DPI), and the core's
// painter works out every pixel place; the canvas fills, strokes and draws
// at the pixels it is given.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include "canvas/embedded_pictures.h"
#include "forms/canvas.h"
#include "forms/form.h"
#include "forms/pixel_mapping.h"
#include "forms/text_layout.h"

namespace snakes::win32 {

// Fonts standing in for a control's own, by the address of the control's
// font (the canvas is told only that): captions shrunk to fit.
using FontOverrides = std::unordered_map<const forms::Font*, forms::Font>;

// The core's pixel rectangles in Windows' rectangles, and back: the same
// pixels.
inline RECT toRECT(const forms::PixelRect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }
inline forms::PixelRect toPixelRect(const RECT& r) {
    return {static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right),
            static_cast<int>(r.bottom)};
}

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
    GdiCanvas(HDC dc, const EmbeddedPictures& pictures, FontCache& fonts, forms::PixelMapping map,
              const FontOverrides* overrides = nullptr, POINT origin = {0, 0});
    ~GdiCanvas() override;
    GdiCanvas(const GdiCanvas&) = delete;
    GdiCanvas& operator=(const GdiCanvas&) = delete;

    void setClip(const forms::PixelRect& r) override;
    void fillRect(const forms::PixelRect& r, forms::Colour c) override;
    void drawShape(const forms::ShapePixels& shape, const forms::ShapeStyle& style) override;
    void drawLine(const forms::LinePixels& line, forms::Colour c) override;
    void drawText(const forms::PixelRect& r, std::string_view text,
                  const forms::TextStyle& style) override;
    void drawImage(const forms::PixelRect& r, int picture, bool stretch) override;

private:
    void restoreClip();
    void alignBrushes();
    void fillPixels(const RECT& r, COLORREF c);

    HDC dc_;
    const EmbeddedPictures& pictures_;
    FontCache& fonts_;
    forms::PixelMapping map_;
    const FontOverrides* overrides_;
    POINT origin_;
    RECT clip_{};
    bool clipped_ = false;
    int saved_;
};

// The pixel height of a font at a twip mapping (1 point = 20 twips).
int fontPixels(const forms::Font& f, const forms::PixelMapping& map);

// Text measured in pixels with the fonts of a FontCache.
class GdiTextMeasure final : public forms::TextMeasure {
public:
    GdiTextMeasure(FontCache& fonts, forms::PixelMapping map);
    ~GdiTextMeasure() override;
    GdiTextMeasure(const GdiTextMeasure&) = delete;
    GdiTextMeasure& operator=(const GdiTextMeasure&) = delete;
    // Measures at another density from now on.
    void setMap(forms::PixelMapping map) { map_ = map; }
    double textWidth(std::string_view text, const forms::Font& font) const override;
    double lineHeight(const forms::Font& font) const override;
    forms::Extent chrome(forms::ControlKind kind, const forms::Font& font) const override;

private:
    void select(const forms::Font& font) const;
    FontCache& fonts_;
    forms::PixelMapping map_;
    HDC dc_;
};

// Paints the part of a form inside area (twips); the DC's (0, 0) shows the
// form's pixel origin.
void paintArea(HDC dc, const forms::Form& form, const EmbeddedPictures& pictures, FontCache& fonts,
               const forms::Rect& area, const forms::PixelMapping& map,
               const FontOverrides* overrides = nullptr, POINT origin = {0, 0});

}  // namespace snakes::win32
