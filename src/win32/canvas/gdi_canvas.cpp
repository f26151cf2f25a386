#include "canvas/gdi_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "system/win_text.h"

namespace snakes::win32 {

using forms::Colour;
using forms::FillStyle;
using forms::Twips;

namespace {

COLORREF colorRef(Colour c) {
    // Both pack red in the low byte.
    return RGB(forms::redOf(c), forms::greenOf(c), forms::blueOf(c));
}

// The brush of a fill: solid, none (null), or one of the six hatches in the
// fill colour with the background showing between the lines.
HBRUSH fillBrush(const forms::ShapeStyle& s) {
    const COLORREF c = colorRef(s.fillColour);
    switch (s.fill) {
        case FillStyle::Solid: return CreateSolidBrush(c);
        case FillStyle::Transparent: return nullptr;
        case FillStyle::HorizontalLines: return CreateHatchBrush(HS_HORIZONTAL, c);
        case FillStyle::VerticalLines: return CreateHatchBrush(HS_VERTICAL, c);
        case FillStyle::UpwardDiagonal: return CreateHatchBrush(HS_BDIAGONAL, c);    // "/"
        case FillStyle::DownwardDiagonal: return CreateHatchBrush(HS_FDIAGONAL, c);  // "\"
        case FillStyle::Cross: return CreateHatchBrush(HS_CROSS, c);
        case FillStyle::DiagonalCross: return CreateHatchBrush(HS_DIAGCROSS, c);
    }
    return nullptr;
}

bool sameFace(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace

// ---- FontCache -----------------------------------------------------------------

FontCache::~FontCache() {
    for (auto& [key, font] : fonts_) DeleteObject(font);
}

std::wstring FontCache::faceOf(HFONT font) {
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, font);
    wchar_t face[LF_FACESIZE] = {};
    const int n = GetTextFaceW(dc, LF_FACESIZE, face);
    SelectObject(dc, old);
    DeleteDC(dc);
    return std::wstring(face, n > 0 ? static_cast<std::size_t>(n - 1) : 0);
}

namespace {

struct Realised {
    std::wstring face;
    TEXTMETRICW metrics{};
};

// What the system made of a font request.
Realised realise(HDC dc, HFONT font) {
    Realised r;
    HGDIOBJ old = SelectObject(dc, font);
    wchar_t face[LF_FACESIZE] = {};
    const int n = GetTextFaceW(dc, LF_FACESIZE, face);
    r.face.assign(face, n > 0 ? static_cast<std::size_t>(n - 1) : 0);
    GetTextMetricsW(dc, &r.metrics);
    SelectObject(dc, old);
    return r;
}

// The mean advance of a character in ordinary text, in pixels.
double averageAdvance(HDC dc, HFONT font) {
    static constexpr wchar_t kText[] = L"The quick brown fox jumps over the lazy dog 0123456789";
    constexpr int kLength = static_cast<int>(std::size(kText)) - 1;
    HGDIOBJ old = SelectObject(dc, font);
    SIZE size{};
    GetTextExtentPoint32W(dc, kText, kLength, &size);
    SelectObject(dc, old);
    return static_cast<double>(size.cx) / kLength;
}

bool isBitmapFont(const TEXTMETRICW& tm) {
    return (tm.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE)) == 0;
}

int CALLBACK noteStrike(const LOGFONTW*, const TEXTMETRICW* tm, DWORD type, LPARAM heights) {
    if (type & RASTER_FONTTYPE)
        reinterpret_cast<std::vector<LONG>*>(heights)->push_back(tm->tmHeight);
    return 1;
}

// The cell heights a bitmap face has glyphs drawn for.
std::vector<LONG> bitmapStrikes(HDC dc, const std::wstring& face) {
    LOGFONTW lf{};
    lf.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    std::vector<LONG> heights;
    EnumFontFamiliesExW(dc, &lf, &noteStrike, reinterpret_cast<LPARAM>(&heights), 0);
    return heights;
}

// Whether a font has glyphs of the asked character height (pixels, within
// one) and weight. A bitmap face has them only at the sizes it was drawn
// at: blown up by a whole multiple, or the nearest size given instead, it
// does not.
bool deliversAsked(HDC dc, const Realised& r, int pixelHeight, bool bold) {
    const TEXTMETRICW& tm = r.metrics;
    if ((tm.tmWeight >= FW_SEMIBOLD) != bold) return false;
    if (std::abs((tm.tmHeight - tm.tmInternalLeading) - pixelHeight) > 1) return false;
    if (!isBitmapFont(tm)) return true;
    const std::vector<LONG> strikes = bitmapStrikes(dc, r.face);
    return std::find(strikes.begin(), strikes.end(), tm.tmHeight) != strikes.end();
}

}  // namespace

HFONT FontCache::font(const forms::Font& f, int pixelHeight) {
    const std::wstring asked = widen(f.name);
    const std::wstring key =
        asked + L'\n' + std::to_wstring(pixelHeight) + (f.bold ? L"b" : L"");
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;

    HDC dc = CreateCompatibleDC(nullptr);
    auto make = [&](const std::wstring& face, bool bold, LONG width) {
        LOGFONTW lf{};
        lf.lfHeight = -std::max(1, pixelHeight);
        lf.lfWidth = width;
        lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
        lf.lfCharSet = DEFAULT_CHARSET;
        lf.lfQuality = DEFAULT_QUALITY;
        lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
        wcsncpy(lf.lfFaceName, face.c_str(), LF_FACESIZE - 1);
        return CreateFontIndirectW(&lf);
    };
    // A stand-in face whose average character (on the regular weight) is
    // wider than the classic face's is condensed by their ratio, so captions
    // wrap where the layout expects them to. How narrow GDI really sets it,
    // whole-pixel advances and all, is checked on a line of text.
    auto condensed = [&](HFONT font, const std::wstring& face, const Realised& r) {
        if (isBitmapFont(r.metrics) || sameFace(face, asked)) return font;
        HFONT regular = f.bold ? make(face, false, 0) : font;
        const double average = static_cast<double>(realise(dc, regular).metrics.tmAveCharWidth) /
                               std::max(1, pixelHeight);
        if (regular != font) DeleteObject(regular);
        if (average <= forms::kClassicAverageWidth) return font;
        const double stretch =
            std::clamp(forms::kClassicAverageWidth / average, forms::kNarrowestStretch, 1.0);
        const double target = averageAdvance(dc, font) * stretch;
        // The width asked for is the face's average character; what GDI
        // makes of it is checked on the text, and narrowed while too wide.
        HFONT narrower = nullptr;
        for (LONG width = std::max<LONG>(1, std::lround(r.metrics.tmAveCharWidth * stretch));
             width >= 1; --width) {
            if (narrower) DeleteObject(narrower);
            narrower = make(face, f.bold, width);
            if (!narrower || averageAdvance(dc, narrower) <= target + 0.01 ||
                width * 4 < r.metrics.tmAveCharWidth * 3)
                break;
        }
        if (!narrower) return font;
        DeleteObject(font);
        return narrower;
    };
    // The first face of the font's own and its stand-ins that the system has
    // with glyphs of the asked size and weight. Failing that, the first face
    // it has at all; when it has none of them, whatever it gives for the
    // first.
    HFONT chosen = nullptr, firstInstalled = nullptr, firstGiven = nullptr;
    for (const std::string& name : forms::fontFamilies(f)) {
        const std::wstring face = widen(name);
        HFONT candidate = make(face, f.bold, 0);
        if (!candidate) continue;
        const Realised r = realise(dc, candidate);
        if (sameFace(r.face, face) && deliversAsked(dc, r, pixelHeight, f.bold)) {
            chosen = condensed(candidate, face, r);
            break;
        }
        HFONT& keep = sameFace(r.face, face) ? firstInstalled : firstGiven;
        if (!keep)
            keep = candidate;
        else
            DeleteObject(candidate);
    }
    for (HFONT* spare : {&firstInstalled, &firstGiven}) {
        if (!chosen && *spare)
            chosen = *spare;
        else if (*spare)
            DeleteObject(*spare);
    }
    DeleteDC(dc);
    if (!chosen) chosen = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    fonts_.emplace(key, chosen);
    return chosen;
}

// ---- GdiCanvas -----------------------------------------------------------------

GdiCanvas::GdiCanvas(HDC dc, const EmbeddedPictures& pictures, FontCache& fonts,
                     forms::PixelMapping map, const FontOverrides* overrides, POINT origin)
    : dc_(dc),
      pictures_(pictures),
      fonts_(fonts),
      map_(map),
      overrides_(overrides),
      origin_(origin),
      saved_(SaveDC(dc)) {
    SetBkMode(dc_, TRANSPARENT);
    SetStretchBltMode(dc_, HALFTONE);
    // Everything is drawn in the form's pixels; the DC shows them from the
    // origin on.
    SetViewportOrgEx(dc_, -origin_.x, -origin_.y, nullptr);
    alignBrushes();
}

void GdiCanvas::alignBrushes() {
    // Hatches start at the form's pixel origin (brush origins are device
    // pixels, taken modulo the 8-pixel pattern).
    SetBrushOrgEx(dc_, ((-origin_.x) % 8 + 8) % 8, ((-origin_.y) % 8 + 8) % 8, nullptr);
}

GdiCanvas::~GdiCanvas() { RestoreDC(dc_, saved_); }

void GdiCanvas::restoreClip() {
    if (!clipped_) {
        SelectClipRgn(dc_, nullptr);
        return;
    }
    // A clip region is in device pixels.
    HRGN rgn = CreateRectRgnIndirect(&clip_);
    OffsetRgn(rgn, -origin_.x, -origin_.y);
    SelectClipRgn(dc_, rgn);
    DeleteObject(rgn);
}

void GdiCanvas::setClip(const forms::PixelRect& r) {
    clip_ = toRECT(r);
    clipped_ = true;
    restoreClip();
}

void GdiCanvas::fillPixels(const RECT& r, COLORREF c) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    // ExtTextOut with an opaque rectangle is GDI's cheapest solid fill.
    SetBkColor(dc_, c);
    ExtTextOutW(dc_, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
}

void GdiCanvas::fillRect(const forms::PixelRect& r, Colour c) { fillPixels(toRECT(r), colorRef(c)); }

void GdiCanvas::drawShape(const forms::ShapePixels& shape, const forms::ShapeStyle& style) {
    const RECT box = toRECT(shape.box);
    if (shape.box.empty()) return;
    const int border = shape.border;
    const COLORREF borderColour = colorRef(style.borderColour);
    HBRUSH brush = fillBrush(style);

    if (shape.outline == forms::Outline::Box) {
        if (brush) FillRect(dc_, &box, brush);
        if (border > 0)
            for (const forms::PixelRect& strip : shape.borderStrips)
                fillPixels(toRECT(strip), borderColour);
    } else {
        HPEN pen = border > 0 ? CreatePen(PS_INSIDEFRAME, border, borderColour) : nullptr;
        HGDIOBJ oldPen = SelectObject(dc_, pen ? static_cast<HGDIOBJ>(pen) : GetStockObject(NULL_PEN));
        HGDIOBJ oldBrush =
            SelectObject(dc_, brush ? static_cast<HGDIOBJ>(brush) : GetStockObject(NULL_BRUSH));
        // Without a pen GDI leaves out the right and bottom edge: add them.
        const int grow = pen ? 0 : 1;
        if (shape.outline == forms::Outline::Oval) {
            Ellipse(dc_, box.left, box.top, box.right + grow, box.bottom + grow);
        } else {
            // GDI takes the corners' ellipse in whole pixels.
            const int round = std::max(1, static_cast<int>(2 * shape.cornerRadius));
            RoundRect(dc_, box.left, box.top, box.right + grow, box.bottom + grow, round, round);
        }
        SelectObject(dc_, oldBrush);
        SelectObject(dc_, oldPen);
        if (pen) DeleteObject(pen);
    }
    if (brush) DeleteObject(brush);
}

void GdiCanvas::drawLine(const forms::LinePixels& line, Colour c) {
    LOGBRUSH lb{BS_SOLID, colorRef(c), 0};
    HPEN pen = line.width == 1
                   ? CreatePen(PS_SOLID, 1, colorRef(c))
                   : ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
                                  static_cast<DWORD>(line.width), &lb, 0, nullptr);
    HGDIOBJ old = SelectObject(dc_, pen);
    MoveToEx(dc_, line.x1, line.y1, nullptr);
    LineTo(dc_, line.x2, line.y2);
    // A thin pen leaves out the last pixel.
    if (line.width == 1) SetPixelV(dc_, line.x2, line.y2, colorRef(c));
    SelectObject(dc_, old);
    DeleteObject(pen);
}

void GdiCanvas::drawText(const forms::PixelRect& r, std::string_view text,
                         const forms::TextStyle& style) {
    RECT box = toRECT(r);
    if (r.empty() || text.empty()) return;
    forms::Font face = style.font ? *style.font : forms::Font{};
    if (style.font && overrides_) {
        if (auto it = overrides_->find(style.font); it != overrides_->end()) face = it->second;
    }
    HFONT font = fonts_.font(face, fontPixels(face, map_));

    UINT format = DT_TOP | DT_NOPREFIX | (style.wrap ? DT_WORDBREAK : DT_SINGLELINE);
    switch (style.alignment) {
        case forms::Alignment::Left: format |= DT_LEFT; break;
        case forms::Alignment::Right: format |= DT_RIGHT; break;
        case forms::Alignment::Center: format |= DT_CENTER; break;
    }
    const std::wstring wide = widen(text);
    // A caption stays inside its control.
    IntersectClipRect(dc_, box.left, box.top, box.right, box.bottom);
    HGDIOBJ old = SelectObject(dc_, font);
    SetTextColor(dc_, colorRef(style.colour));
    RECT at = box;
    OffsetRect(&at, style.shift, style.shift);
    DrawTextW(dc_, wide.c_str(), static_cast<int>(wide.size()), &at, format);
    SelectObject(dc_, old);
    restoreClip();
}

void GdiCanvas::drawImage(const forms::PixelRect& r, int picture, bool stretch) {
    const Picture& pic = pictures_.picture(picture);
    const RECT box = toRECT(r);
    if (pic.empty() || r.empty()) return;
    const BITMAPINFO info = pic.info();
    IntersectClipRect(dc_, box.left, box.top, box.right, box.bottom);
    if (stretch) {
        alignBrushes();
        StretchDIBits(dc_, box.left, box.top, box.right - box.left, box.bottom - box.top, 0, 0,
                      pic.width, pic.height, pic.pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
    } else {
        // At its own size from the top left corner, cut at the control's edges.
        SetDIBitsToDevice(dc_, box.left, box.top, static_cast<DWORD>(pic.width),
                          static_cast<DWORD>(pic.height), 0, 0, 0,
                          static_cast<UINT>(pic.height), pic.pixels.data(), &info,
                          DIB_RGB_COLORS);
    }
    restoreClip();
}

void paintArea(HDC dc, const forms::Form& form, const EmbeddedPictures& pictures, FontCache& fonts,
               const forms::Rect& area, const forms::PixelMapping& map,
               const FontOverrides* overrides, POINT origin) {
    GdiCanvas canvas(dc, pictures, fonts, map, overrides, origin);
    forms::paintForm(form, canvas, area, map);
}

int fontPixels(const forms::Font& f, const forms::PixelMapping& map) {
    return map.fontPixels(f);
}

// ---- GdiTextMeasure ------------------------------------------------------------

GdiTextMeasure::GdiTextMeasure(FontCache& fonts, forms::PixelMapping map)
    : fonts_(fonts), map_(map), dc_(CreateCompatibleDC(nullptr)) {}

GdiTextMeasure::~GdiTextMeasure() {
    if (dc_) DeleteDC(dc_);
}

void GdiTextMeasure::select(const forms::Font& font) const {
    SelectObject(dc_, fonts_.font(font, fontPixels(font, map_)));
}

double GdiTextMeasure::textWidth(std::string_view text, const forms::Font& font) const {
    if (!dc_ || text.empty()) return 0;
    select(font);
    const std::wstring wide = widen(text);
    SIZE size{};
    GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &size);
    return size.cx;
}

double GdiTextMeasure::lineHeight(const forms::Font& font) const {
    if (!dc_) return 0;
    select(font);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc_, &tm);
    return tm.tmHeight;
}

forms::Extent GdiTextMeasure::chrome(forms::ControlKind kind, const forms::Font&) const {
    switch (kind) {
        // The raised edge and its margin, all round.
        case forms::ControlKind::CommandButton: return {8, 6};
        // The drop-down arrow and the margins of the field.
        case forms::ControlKind::ComboBox:
            return {static_cast<double>(GetSystemMetrics(SM_CXVSCROLL) + 8), 6};
        // The round or square mark and the gap after it.
        case forms::ControlKind::OptionButton:
        case forms::ControlKind::CheckBox:
            return {static_cast<double>(GetSystemMetrics(SM_CXMENUCHECK) + 6), 0};
        default: return {};
    }
}

}  // namespace snakes::win32
