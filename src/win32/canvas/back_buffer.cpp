#include "canvas/back_buffer.h"

#include <algorithm>

namespace snakes::win32 {

namespace {
// Nothing larger than this is drawn off screen (8 monitors of 8K side by side
// would still fit).
constexpr int kLargestSide = 32768;

bool empty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
}  // namespace

BackBuffer::~BackBuffer() {
    release();
    if (dc_) DeleteDC(dc_);
}

void BackBuffer::release() {
    if (!bitmap_) return;
    SelectObject(dc_, oldBitmap_);
    DeleteObject(bitmap_);
    bitmap_ = nullptr;
}

void BackBuffer::cover(const forms::Form& form, const RECT& place) {
    RECT want = place;
    want.right = std::min<LONG>(want.right, want.left + kLargestSide);
    want.bottom = std::min<LONG>(want.bottom, want.top + kLargestSide);
    if (empty(want)) {
        release();
        place_ = RECT{};
        return;
    }
    if (!dc_) dc_ = CreateCompatibleDC(nullptr);
    const int width = want.right - want.left, height = want.bottom - want.top;
    if (!bitmap_ || width != place_.right - place_.left || height != place_.bottom - place_.top) {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bi.bmiHeader.biWidth = width;
        bi.bmiHeader.biHeight = -height;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (!bitmap) return;
        release();
        bitmap_ = bitmap;
        oldBitmap_ = SelectObject(dc_, bitmap_);
    }
    place_ = want;
    // Black outside the form, then the whole place.
    const RECT all{0, 0, width, height};
    FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    paintArea(dc_, form, pictures_, fonts_, map_.twips(toPixelRect(place_)), map_, overrides_,
              POINT{place_.left, place_.top});
}

bool BackBuffer::paintDirty(forms::Form& form, HWND hwnd, Erase erase, bool now) {
    if (form.dirty().empty()) return false;
    const forms::Rect covered = bitmap_ ? map_.twips(toPixelRect(place_)) : forms::Rect{};
    // The window's share: every dirty part, gathered into one region, so the
    // window is asked once (under Wine each request is a round trip to the
    // server).
    HRGN region = nullptr;
    RECT single{};
    bool pastPicture = false;
    for (const forms::Rect& area : form.dirty()) {
        if (area.empty()) continue;
        const forms::Rect inside = area.intersected(covered);
        if (!inside.empty())
            paintArea(dc_, form, pictures_, fonts_, inside, map_, overrides_,
                      POINT{place_.left, place_.top});
        if (!hwnd) continue;
        RECT px = toRECT(map_.rect(area));
        // A line's round ends may reach a pixel past the area.
        InflateRect(&px, 1, 1);
        RECT within;
        if (!bitmap_ || !IntersectRect(&within, &px, &place_) || !EqualRect(&within, &px))
            pastPicture = true;
        if (IsRectEmpty(&single)) {
            single = px;
            continue;
        }
        if (!region) region = CreateRectRgnIndirect(&single);
        if (HRGN part = CreateRectRgnIndirect(&px)) {
            if (region) CombineRgn(region, region, part, RGN_OR);
            DeleteObject(part);
        }
    }
    form.clearDirty();
    if (hwnd && !IsRectEmpty(&single)) {
        UINT flags = RDW_INVALIDATE;
        if (erase == Erase::PastPicture && pastPicture) flags |= RDW_ERASE;
        // Only this window is painted at once: the system need not look for
        // child windows to paint after its WM_PAINT.
        if (now) flags |= RDW_UPDATENOW | RDW_NOCHILDREN;
        RedrawWindow(hwnd, region ? nullptr : &single, region, flags);
    }
    if (region) DeleteObject(region);
    return true;
}

void BackBuffer::blit(HDC target, const RECT& area) const {
    RECT part;
    if (!bitmap_ || !IntersectRect(&part, &area, &place_)) return;
    BitBlt(target, part.left, part.top, part.right - part.left, part.bottom - part.top, dc_,
           part.left - place_.left, part.top - place_.top, SRCCOPY);
}

void BackBuffer::paint(HWND hwnd) const {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    blit(dc, ps.rcPaint);
    EndPaint(hwnd, &ps);
}

}  // namespace snakes::win32
