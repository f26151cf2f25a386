#include "back_buffer.h"

#include <algorithm>

namespace snakes::win32 {

namespace {
// Nothing larger than this is drawn off screen (8 monitors of 8K side by side
// would still fit).
constexpr int kLargestSide = 32768;
}  // namespace

BackBuffer::~BackBuffer() {
    if (dc_) {
        SelectObject(dc_, oldBitmap_);
        DeleteDC(dc_);
    }
    if (bitmap_) DeleteObject(bitmap_);
}

void BackBuffer::resize(const forms::Form& form, int width, int height) {
    width = std::clamp(width, 1, kLargestSide);
    height = std::clamp(height, 1, kLargestSide);
    if (!dc_) {
        dc_ = CreateCompatibleDC(nullptr);
    }
    if (width != width_ || height != height_ || !bitmap_) {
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
        if (bitmap_) {
            SelectObject(dc_, oldBitmap_);
            DeleteObject(bitmap_);
        }
        bitmap_ = bitmap;
        oldBitmap_ = SelectObject(dc_, bitmap_);
        width_ = width;
        height_ = height;
    }
    // Black outside the form, then the whole form.
    const RECT all{0, 0, width_, height_};
    FillRect(dc_, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    paintArea(dc_, form, pictures_, fonts_, map_.twips(all), map_, overrides_);
}

bool BackBuffer::paintDirty(forms::Form& form, HWND hwnd) {
    if (form.dirty().empty()) return false;
    if (!bitmap_) {
        form.clearDirty();
        return false;
    }
    for (const forms::Rect& area : form.dirty()) {
        if (area.empty()) continue;
        paintArea(dc_, form, pictures_, fonts_, area, map_, overrides_);
        if (hwnd) {
            RECT px = map_.rect(area);
            // A line's round ends may reach a pixel past the area.
            InflateRect(&px, 1, 1);
            InvalidateRect(hwnd, &px, FALSE);
        }
    }
    form.clearDirty();
    return true;
}

void BackBuffer::blit(HDC target, const RECT& area) const {
    if (!dc_) return;
    BitBlt(target, area.left, area.top, area.right - area.left, area.bottom - area.top, dc_,
           area.left, area.top, SRCCOPY);
}

void BackBuffer::paint(HWND hwnd) const {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    blit(dc, ps.rcPaint);
    EndPaint(hwnd, &ps);
}

}  // namespace snakes::win32
