// A window whose messages one object handles. The object comes with the last
// parameter of CreateWindowExW, stays with the window (GWLP_USERDATA) and is
// let go at WM_NCDESTROY, when it learns that it has no window any more.
// T keeps `HWND hwnd_`, handles `LRESULT handle(UINT, WPARAM, LPARAM)`, and
// names this procedure a friend.
#pragma once

#include <windows.h>

#include "app/resource_ids.h"

namespace snakes::win32 {

template <class T>
LRESULT CALLBACK objectWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* self = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
        self->hwnd_ = hwnd;
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<T*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!self) return DefWindowProcW(hwnd, msg, wp, lp);
    if (msg == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        self->hwnd_ = nullptr;
        return DefWindowProcW(hwnd, msg, wp, lp);
    }
    return self->handle(msg, wp, lp);
}

// Registers the class of the windows a T handles, with the saver's icon and
// the arrow cursor. Registering a class twice changes nothing.
template <class T>
void registerObjectClass(const wchar_t* name, UINT style = 0) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = style;
    wc.lpfnWndProc = &objectWindowProc<T>;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_SNAKES));
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
}

}  // namespace snakes::win32
