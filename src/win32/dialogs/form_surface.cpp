#include "dialogs/form_surface.h"

#include <algorithm>
#include <cmath>

#include "app/resource_ids.h"
#include "forms/canvas.h"
#include "system/win_text.h"

namespace snakes::win32 {

using forms::Control;
using forms::ControlKind;
using forms::Rect;

namespace {

constexpr wchar_t kClassName[] = L"SnakesLaddersDialog";
constexpr int kFirstId = 100;
// How far a list drops down, in pixels at 96 DPI.
constexpr int kDropDown = 220;

COLORREF colorRef(forms::Colour c) {
    return RGB(forms::redOf(c), forms::greenOf(c), forms::blueOf(c));
}

bool isNative(ControlKind k) { return forms::dialogPart(k) == forms::DialogPart::Native; }

std::wstring windowText(HWND h) {
    const int n = GetWindowTextLengthW(h);
    std::wstring s(static_cast<std::size_t>(std::max(0, n)) + 1, L'\0');
    const int got = GetWindowTextW(h, s.data(), n + 1);
    s.resize(static_cast<std::size_t>(std::max(0, got)));
    return s;
}

constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;

// The closed list is as tall as its control; items fit its font.
int fieldHeight(const Control& list, const forms::PixelMapping& map) { return std::max(8, map.y(list.height()) - 6); }
int itemHeight(const Control& list, const forms::PixelMapping& map) { return fontPixels(list.font(), map) + 4; }

// The window's outer size for a client area at a density: the border and
// caption as the system draws them at that density (AdjustWindowRectExForDpi,
// looked up: Windows 10 1607 and later), else as it draws them now.
SIZE windowSize(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, int dpi) {
    using ForDpi = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto forDpi = reinterpret_cast<ForDpi>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    RECT frame{0, 0, clientWidth, clientHeight};
    if (!forDpi || !forDpi(&frame, style, FALSE, exStyle, static_cast<UINT>(dpi)))
        AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    return SIZE{frame.right - frame.left, frame.bottom - frame.top};
}

}  // namespace

FormSurface::FormSurface(forms::Form& form, const EmbeddedPictures& pictures, FontCache& fonts,
                         forms::PixelMapping map)
    : form_(form), fonts_(fonts), buffer_(pictures, fonts, map), measure_(fonts, map) {
    buffer_.setFontOverrides(&fitted_);
}

bool FormSurface::fit(Control& c) {
    const ControlKind k = c.kind();
    if (k != ControlKind::Label && !isNative(k)) return false;
    const RECT px = toRECT(buffer_.map().rect(c.screenBounds()));
    const auto [fitted, refitted] = fits_.fit(
        c, {static_cast<double>(px.right - px.left), static_cast<double>(px.bottom - px.top)},
        measure_);
    if (!refitted) return false;
    const auto it = fitted_.find(&c.font());
    const bool changed = it == fitted_.end() || !(it->second == fitted.font);
    fitted_[&c.font()] = fitted.font;
    return changed;
}

FormSurface::~FormSurface() {
    if (hwnd_) {
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
    for (auto& [colour, brush] : brushes_) DeleteObject(brush);
}

HBRUSH FormSurface::brushFor(forms::Colour c) {
    for (auto& [colour, brush] : brushes_)
        if (colour == c) return brush;
    HBRUSH b = CreateSolidBrush(colorRef(c));
    brushes_.emplace_back(c, b);
    return b;
}

bool FormSurface::createWindow(HWND owner, bool toolWindow) {
    registerObjectClass<FormSurface>(kClassName);

    const forms::PixelMapping& map = buffer_.map();
    const int w = std::max(1, map.x(form_.root().width()));
    const int h = std::max(1, map.y(form_.root().height()));
    // A fixed single border, a close control and no minimise or maximise.
    const DWORD style = kStyle;
    const DWORD exStyle = toolWindow ? WS_EX_TOOLWINDOW : WS_EX_APPWINDOW;
    const SIZE outer = windowSize(w, h, style, exStyle, map.dpiY());
    const int fw = outer.cx, fh = outer.cy;
    RECT over;
    if (!owner || !GetWindowRect(owner, &over))
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &over, 0);
    const int x = over.left + ((over.right - over.left) - fw) / 2;
    const int y = over.top + ((over.bottom - over.top) - fh) / 2;

    for (const auto& owned : form_.controls()) fit(*owned);
    const std::wstring caption = widen(form_.root().caption());
    hwnd_ = CreateWindowExW(exStyle, kClassName, caption.c_str(), style, x, y, fw, fh, owner,
                            nullptr, GetModuleHandleW(nullptr), this);
    if (!hwnd_) return false;
    buffer_.resize(form_, w, h);
    form_.clearDirty();
    buildControls();
    refresh();
    return true;
}

void FormSurface::buildControls() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    const forms::PixelMapping& map = buffer_.map();
    for (const auto& owned : form_.controls()) {
        Control& c = *owned;
        if (&c == &form_.root() || !isNative(c.kind())) continue;
        const RECT r = toRECT(map.rect(c.screenBounds()));
        const int w = r.right - r.left, h = r.bottom - r.top;
        const int id = kFirstId + static_cast<int>(entries_.size());
        const wchar_t* cls = L"BUTTON";
        DWORD style = WS_CHILD | WS_TABSTOP;
        int height = h;
        switch (c.kind()) {
            case ControlKind::ComboBox:
                cls = L"COMBOBOX";
                style |= WS_VSCROLL | (c.editable() ? CBS_DROPDOWN | CBS_AUTOHSCROLL
                                                    : CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED |
                                                          CBS_HASSTRINGS);
                height = h + MulDiv(kDropDown, map.dpiY(), 96);
                break;
            case ControlKind::OptionButton: style |= BS_RADIOBUTTON; break;
            case ControlKind::CheckBox: style |= BS_CHECKBOX; break;
            default: style |= BS_OWNERDRAW; break;
        }
        HWND child = CreateWindowExW(0, cls, widen(c.caption()).c_str(), style, r.left, r.top, w,
                                     height, hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                     instance, nullptr);
        if (!child) continue;
        if (c.kind() == ControlKind::ComboBox) {
            for (const std::string& item : c.items())
                SendMessageW(child, CB_ADDSTRING, 0,
                             reinterpret_cast<LPARAM>(widen(item).c_str()));
            if (c.editable())
                // The box's text is whatever is typed, up to the store's
                // limit of a value.
                SendMessageW(child, CB_LIMITTEXT, 1024, 0);
        }
        entries_.push_back(Entry{&c, child, c.foreColour(), c.backColour(), {}});
        setFont(entries_.back(), false);
        // The first refresh puts the model's text in.
        if (c.editable()) entries_.back().shownText = std::string(1, '\x01');
    }
}

void FormSurface::place(const Entry& e) {
    const Control& c = *e.control;
    const forms::PixelMapping& map = buffer_.map();
    const RECT r = toRECT(map.rect(c.screenBounds()));
    const int dropDown = c.kind() == ControlKind::ComboBox ? MulDiv(kDropDown, map.dpiY(), 96) : 0;
    MoveWindow(e.hwnd, r.left, r.top, r.right - r.left, r.bottom - r.top + dropDown, FALSE);
    setFont(e, false);
}

void FormSurface::setFont(const Entry& e, bool redraw) {
    const Control& c = *e.control;
    const forms::PixelMapping& map = buffer_.map();
    const forms::Font& font = fitted_.count(&c.font()) ? fitted_[&c.font()] : c.font();
    SendMessageW(e.hwnd, WM_SETFONT,
                 reinterpret_cast<WPARAM>(fonts_.font(font, fontPixels(font, map))), redraw);
    if (c.kind() == ControlKind::ComboBox && !c.editable()) {
        // A new font makes the list measure its field by the font; it stays
        // as tall as its control, its items as tall as WM_MEASUREITEM says.
        SendMessageW(e.hwnd, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), fieldHeight(c, map));
        SendMessageW(e.hwnd, CB_SETITEMHEIGHT, 0, itemHeight(c, map));
    }
}

void FormSurface::rescale(forms::PixelMapping map, const RECT* suggested) {
    if (!hwnd_) return;
    buffer_.setMap(map);
    measure_.setMap(map);
    // Every caption is fitted afresh in the new pixels.
    fits_.clear();
    for (const auto& owned : form_.controls()) fit(*owned);
    const int w = std::max(1, map.x(form_.root().width()));
    const int h = std::max(1, map.y(form_.root().height()));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongW(hwnd_, GWL_EXSTYLE));
    const SIZE outer = windowSize(w, h, kStyle, exStyle, map.dpiY());
    RECT now{};
    GetWindowRect(hwnd_, &now);
    const POINT at = suggested ? POINT{suggested->left, suggested->top} : POINT{now.left, now.top};
    SetWindowPos(hwnd_, nullptr, at.x, at.y, outer.cx, outer.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    // Where the system draws the border and caption at another size than
    // it said, the client area is made right by what it did draw.
    RECT client{};
    GetClientRect(hwnd_, &client);
    if (client.right != w || client.bottom != h)
        SetWindowPos(hwnd_, nullptr, 0, 0, outer.cx + (w - client.right), outer.cy + (h - client.bottom),
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
    buffer_.resize(form_, w, h);
    form_.clearDirty();
    for (const Entry& e : entries_) place(e);
    InvalidateRect(hwnd_, nullptr, FALSE);
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

HWND FormSurface::nativeFor(const Control& c) const {
    for (const Entry& e : entries_)
        if (e.control == &c) return e.hwnd;
    return nullptr;
}

FormSurface::Entry* FormSurface::entryFor(HWND child) {
    for (Entry& e : entries_) {
        if (e.hwnd == child) return &e;
        if (e.control->kind() == ControlKind::ComboBox) {
            COMBOBOXINFO info{};
            info.cbSize = sizeof(info);
            if (GetComboBoxInfo(e.hwnd, &info) &&
                (info.hwndItem == child || info.hwndList == child))
                return &e;
        }
    }
    return nullptr;
}

void FormSurface::refresh() {
    refreshing_ = true;
    for (Entry& e : entries_) refresh(e);
    refreshing_ = false;
}

void FormSurface::refresh(Entry& e) {
    const Control& c = *e.control;
    if (fit(*e.control)) setFont(e, true);
    const bool visible = c.shown();
    if ((IsWindowVisible(e.hwnd) != FALSE) != visible)
        ShowWindow(e.hwnd, visible ? SW_SHOWNA : SW_HIDE);
    if ((IsWindowEnabled(e.hwnd) != FALSE) != c.enabled()) EnableWindow(e.hwnd, c.enabled());
    switch (c.kind()) {
        case ControlKind::ComboBox: {
            const LRESULT current = SendMessageW(e.hwnd, CB_GETCURSEL, 0, 0);
            if (c.editable()) {
                // What was typed is kept exactly; a chosen item shows as such.
                // Only a change of the model's text is pushed, so the box is
                // never rewritten under the user's typing.
                if (c.text() != e.shownText) {
                    e.shownText = c.text();
                    SetWindowTextW(e.hwnd, widen(c.text()).c_str());
                }
            } else if (current != c.listIndex()) {
                SendMessageW(e.hwnd, CB_SETCURSEL, static_cast<WPARAM>(c.listIndex()), 0);
            }
            break;
        }
        case ControlKind::OptionButton:
        case ControlKind::CheckBox: {
            const WPARAM state = c.value() == 1 ? BST_CHECKED
                                 : c.value() == 2 ? BST_INDETERMINATE
                                                  : BST_UNCHECKED;
            if (static_cast<WPARAM>(SendMessageW(e.hwnd, BM_GETCHECK, 0, 0)) != state)
                SendMessageW(e.hwnd, BM_SETCHECK, state, 0);
            break;
        }
        default: break;
    }
    if (e.shownFore != c.foreColour() || e.shownBack != c.backColour()) {
        e.shownFore = c.foreColour();
        e.shownBack = c.backColour();
        RedrawWindow(e.hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
}

void FormSurface::present(bool now) {
    if (!hwnd_) {
        form_.clearDirty();
        return;
    }
    // A label whose caption changed is fitted again before it is painted
    // (fit() notes nothing for a caption it has seen).
    for (const auto& owned : form_.controls())
        if (owned->kind() == ControlKind::Label && fit(*owned)) form_.invalidate(owned->screenBounds());
    buffer_.paintDirty(form_, hwnd_);
    refresh();
    if (now) UpdateWindow(hwnd_);
}

void FormSurface::command(Entry& e, int code) {
    Control& c = *e.control;
    switch (c.kind()) {
        case ControlKind::ComboBox:
            if (code == CBN_SELCHANGE) {
                const LRESULT i = SendMessageW(e.hwnd, CB_GETCURSEL, 0, 0);
                if (i >= 0) c.setListIndex(static_cast<int>(i));
            } else if (code == CBN_EDITCHANGE) {
                e.shownText = narrowUtf8(windowText(e.hwnd));
                c.setText(e.shownText);
            } else {
                return;
            }
            break;
        case ControlKind::OptionButton:
            if (code != BN_CLICKED) return;
            c.setValue(1);
            break;
        case ControlKind::CheckBox:
            if (code != BN_CLICKED) return;
            c.setValue(c.value() == 1 ? 0 : 1);
            break;
        case ControlKind::CommandButton:
            if (code != BN_CLICKED) return;
            c.click();
            break;
        default: return;
    }
    afterInput();
}

void FormSurface::drawButton(const DRAWITEMSTRUCT& d) {
    Entry* e = entryFor(d.hwndItem);
    if (!e) return;
    const Control& c = *e->control;
    RECT r = d.rcItem;
    // The graphical style: the button's own back colour shows.
    FillRect(d.hDC, &r, brushFor(c.backColour()));
    DrawEdge(d.hDC, &r, (d.itemState & ODS_SELECTED) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    const std::wstring text = widen(c.caption());
    const forms::Font& font = fitted_.count(&c.font()) ? fitted_[&c.font()] : c.font();
    HGDIOBJ old = SelectObject(d.hDC, fonts_.font(font, fontPixels(font, buffer_.map())));
    SetBkMode(d.hDC, TRANSPARENT);
    RECT inner = r;
    InflateRect(&inner, -2, -2);
    if (d.itemState & ODS_SELECTED) OffsetRect(&inner, 1, 1);
    // A caption too wide for one line wraps, and the lines are centred
    // both ways, as the classic graphical button does.
    const UINT format = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX;
    RECT measured = inner;
    DrawTextW(d.hDC, text.c_str(), static_cast<int>(text.size()), &measured, format | DT_CALCRECT);
    const int spare = (inner.bottom - inner.top) - (measured.bottom - measured.top);
    if (spare > 0) inner.top += spare / 2;
    if (d.itemState & ODS_DISABLED) {
        RECT shifted = inner;
        OffsetRect(&shifted, 1, 1);
        SetTextColor(d.hDC, RGB(255, 255, 255));
        DrawTextW(d.hDC, text.c_str(), static_cast<int>(text.size()), &shifted, format);
        SetTextColor(d.hDC, RGB(128, 128, 128));
    } else {
        SetTextColor(d.hDC, colorRef(c.foreColour()));
    }
    DrawTextW(d.hDC, text.c_str(), static_cast<int>(text.size()), &inner, format);
    SelectObject(d.hDC, old);
    if (d.itemState & ODS_FOCUS) {
        InflateRect(&inner, -1, -1);
        DrawFocusRect(d.hDC, &inner);
    }
}

void FormSurface::drawListItem(const DRAWITEMSTRUCT& d) {
    Entry* e = entryFor(d.hwndItem);
    if (!e) return;
    const Control& c = *e->control;
    const bool selected = (d.itemState & ODS_SELECTED) && !(d.itemState & ODS_COMBOBOXEDIT);
    RECT r = d.rcItem;
    FillRect(d.hDC, &r, selected ? GetSysColorBrush(COLOR_HIGHLIGHT) : brushFor(c.backColour()));
    if (d.itemID == static_cast<UINT>(-1)) return;
    const LRESULT len = SendMessageW(d.hwndItem, CB_GETLBTEXTLEN, d.itemID, 0);
    if (len < 0) return;
    std::wstring text(static_cast<std::size_t>(len) + 1, L'\0');
    SendMessageW(d.hwndItem, CB_GETLBTEXT, d.itemID, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(len));
    SetBkMode(d.hDC, TRANSPARENT);
    SetTextColor(d.hDC, selected                          ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                        : (d.itemState & ODS_DISABLED) ? RGB(128, 128, 128)
                                                       : colorRef(c.foreColour()));
    r.left += 2;
    DrawTextW(d.hDC, text.c_str(), static_cast<int>(text.size()), &r,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if ((d.itemState & ODS_FOCUS) && !(d.itemState & ODS_COMBOBOXEDIT)) DrawFocusRect(d.hDC, &d.rcItem);
}

LRESULT FormSurface::handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: buffer_.paint(hwnd_); return 0;
        case WM_COMMAND: {
            if (refreshing_) return 0;
            if (lp == 0 && LOWORD(wp) == IDCANCEL) {
                closeRequested();
                return 0;
            }
            if (lp == 0 && LOWORD(wp) == IDOK) {
                defaultRequested();
                return 0;
            }
            if (Entry* e = entryFor(reinterpret_cast<HWND>(lp))) command(*e, HIWORD(wp));
            return 0;
        }
        case WM_MEASUREITEM: {
            auto* m = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
            const int index = static_cast<int>(m->CtlID) - kFirstId;
            if (index < 0 || index >= static_cast<int>(entries_.size())) break;
            const Control& c = *entries_[static_cast<std::size_t>(index)].control;
            const forms::PixelMapping& map = buffer_.map();
            m->itemHeight = static_cast<UINT>(m->itemID == static_cast<UINT>(-1) ? fieldHeight(c, map)
                                                                                 : itemHeight(c, map));
            return TRUE;
        }
        case WM_DRAWITEM: {
            auto* d = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
            if (d->CtlType == ODT_BUTTON) drawButton(*d);
            if (d->CtlType == ODT_COMBOBOX) drawListItem(*d);
            return TRUE;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN: {
            Entry* e = entryFor(reinterpret_cast<HWND>(lp));
            if (!e) break;
            HDC dc = reinterpret_cast<HDC>(wp);
            SetTextColor(dc, colorRef(e->control->foreColour()));
            SetBkColor(dc, colorRef(e->control->backColour()));
            return reinterpret_cast<LRESULT>(brushFor(e->control->backColour()));
        }
        case WM_DPICHANGED:
            // Moved to a monitor of another scaling: the layout in the new
            // pixels, at the place the system suggests.
            rescale(forms::PixelMapping::forDpi(LOWORD(wp), HIWORD(wp)), reinterpret_cast<const RECT*>(lp));
            return 0;
        case WM_CLOSE: closeRequested(); return 0;
        default: break;
    }
    return DefWindowProcW(hwnd_, msg, wp, lp);
}

}  // namespace snakes::win32
