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
using forms::ShapeKind;
using forms::Twips;

namespace {


int toPixel(double twips, double tpp) {
    constexpr double kFar = 1 << 30;
    return static_cast<int>(std::clamp(std::floor(twips / tpp + 0.5), -kFar, kFar));
}

COLORREF colorRef(Colour c) {
    // Both pack red in the low byte.
    return RGB(forms::redOf(c), forms::greenOf(c), forms::blueOf(c));
}

bool isOval(ShapeKind k) { return k == ShapeKind::Oval || k == ShapeKind::Circle; }
bool isRounded(ShapeKind k) {
    return k == ShapeKind::RoundedRectangle || k == ShapeKind::RoundedSquare;
}
bool isSquare(ShapeKind k) {
    return k == ShapeKind::Square || k == ShapeKind::Circle || k == ShapeKind::RoundedSquare;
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

// ---- TwipMap ------------------------------------------------------------------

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

GdiCanvas::GdiCanvas(HDC dc, const PictureSet& pictures, FontCache& fonts, TwipMap map,
                     const FontOverrides* overrides, POINT origin)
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

void GdiCanvas::setClip(const forms::Rect& r) {
    clip_ = map_.rect(r);
    clipped_ = true;
    restoreClip();
}

void GdiCanvas::fillPixels(const RECT& r, COLORREF c) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    // ExtTextOut with an opaque rectangle is GDI's cheapest solid fill.
    SetBkColor(dc_, c);
    ExtTextOutW(dc_, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
}

void GdiCanvas::fillRect(const forms::Rect& r, Colour c) {
    RECT box = map_.rect(r);
    if (clipped_ && !IntersectRect(&box, &box, &clip_)) return;
    fillPixels(box, colorRef(c));
}

void GdiCanvas::drawShape(const forms::Rect& r, const forms::ShapeStyle& style) {
    // Squares and circles take the smaller side, centred in the bounds.
    RECT box;
    if (isSquare(style.kind)) {
        const double side = std::min(r.width(), r.height());
        const double left = r.left + (r.width() - side) / 2.0;
        const double top = r.top + (r.height() - side) / 2.0;
        box = RECT{toPixel(left, map_.tppX()), toPixel(top, map_.tppY()),
                   toPixel(left + side, map_.tppX()), toPixel(top + side, map_.tppY())};
    } else {
        box = map_.rect(r);
    }
    const int w = box.right - box.left, h = box.bottom - box.top;
    if (w <= 0 || h <= 0) return;
    if (clipped_) {
        RECT seen;
        if (!IntersectRect(&seen, &box, &clip_)) return;
    }

    // The border lies inside the bounds; it can fill the shape but no more.
    const int border =
        style.border ? std::clamp(style.borderWidth, 0, (std::min(w, h) + 1) / 2) : 0;
    const COLORREF borderColour = colorRef(style.borderColour);
    HBRUSH brush = fillBrush(style);

    if (!isOval(style.kind) && !isRounded(style.kind)) {
        if (brush) FillRect(dc_, &box, brush);
        if (border > 0) {
            fillPixels(RECT{box.left, box.top, box.right, box.top + border}, borderColour);
            fillPixels(RECT{box.left, box.bottom - border, box.right, box.bottom}, borderColour);
            fillPixels(RECT{box.left, box.top, box.left + border, box.bottom}, borderColour);
            fillPixels(RECT{box.right - border, box.top, box.right, box.bottom}, borderColour);
        }
    } else {
        HPEN pen = border > 0 ? CreatePen(PS_INSIDEFRAME, border, borderColour) : nullptr;
        HGDIOBJ oldPen = SelectObject(dc_, pen ? static_cast<HGDIOBJ>(pen) : GetStockObject(NULL_PEN));
        HGDIOBJ oldBrush =
            SelectObject(dc_, brush ? static_cast<HGDIOBJ>(brush) : GetStockObject(NULL_BRUSH));
        // Without a pen GDI leaves out the right and bottom edge: add them.
        const int grow = pen ? 0 : 1;
        if (isOval(style.kind)) {
            Ellipse(dc_, box.left, box.top, box.right + grow, box.bottom + grow);
        } else {
            const int round = std::max(1, std::min(w, h) / 3);
            RoundRect(dc_, box.left, box.top, box.right + grow, box.bottom + grow, round, round);
        }
        SelectObject(dc_, oldBrush);
        SelectObject(dc_, oldPen);
        if (pen) DeleteObject(pen);
    }
    if (brush) DeleteObject(brush);
}

void GdiCanvas::drawLine(Twips x1, Twips y1, Twips x2, Twips y2, Colour c, int widthPx) {
    const int width = std::max(1, widthPx);
    const int ax = map_.x(x1), ay = map_.y(y1), bx = map_.x(x2), by = map_.y(y2);
    if (clipped_) {
        const int reach = width / 2 + 2;
        const RECT extent{std::min(ax, bx) - reach, std::min(ay, by) - reach,
                          std::max(ax, bx) + reach, std::max(ay, by) + reach};
        RECT seen;
        if (!IntersectRect(&seen, &extent, &clip_)) return;
    }
    LOGBRUSH lb{BS_SOLID, colorRef(c), 0};
    HPEN pen = width == 1 ? CreatePen(PS_SOLID, 1, colorRef(c))
                          : ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_ROUND | PS_JOIN_ROUND,
                                         static_cast<DWORD>(width), &lb, 0, nullptr);
    HGDIOBJ old = SelectObject(dc_, pen);
    MoveToEx(dc_, ax, ay, nullptr);
    LineTo(dc_, bx, by);
    // A thin pen leaves out the last pixel.
    if (width == 1) SetPixelV(dc_, bx, by, colorRef(c));
    SelectObject(dc_, old);
    DeleteObject(pen);
}

void GdiCanvas::drawText(const forms::Rect& r, std::string_view text,
                         const forms::TextStyle& style) {
    RECT box = map_.rect(r);
    if (box.right <= box.left || text.empty()) return;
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
    if (style.enabled) {
        SetTextColor(dc_, colorRef(style.colour));
        DrawTextW(dc_, wide.c_str(), static_cast<int>(wide.size()), &box, format);
    } else {
        // Disabled: engraved, a light copy a pixel down and right under a
        // grey one.
        RECT shifted{box.left + 1, box.top + 1, box.right + 1, box.bottom + 1};
        SetTextColor(dc_, RGB(255, 255, 255));
        DrawTextW(dc_, wide.c_str(), static_cast<int>(wide.size()), &shifted, format);
        SetTextColor(dc_, RGB(128, 128, 128));
        DrawTextW(dc_, wide.c_str(), static_cast<int>(wide.size()), &box, format);
    }
    SelectObject(dc_, old);
    restoreClip();
}

void GdiCanvas::drawImage(const forms::Rect& r, int picture, bool stretch) {
    const Picture& pic = pictures_.picture(picture);
    const RECT box = map_.rect(r);
    if (pic.empty() || box.right <= box.left) return;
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

void paintArea(HDC dc, const forms::Form& form, const PictureSet& pictures, FontCache& fonts,
               const forms::Rect& area, const TwipMap& map, const FontOverrides* overrides,
               POINT origin) {
    GdiCanvas canvas(dc, pictures, fonts, map, overrides, origin);
    forms::paintForm(form, canvas, area);
}

int fontPixels(const forms::Font& f, const TwipMap& map) {
    return map.fontPixels(f);
}

// ---- GdiTextMeasure ------------------------------------------------------------

GdiTextMeasure::GdiTextMeasure(FontCache& fonts, TwipMap map)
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
