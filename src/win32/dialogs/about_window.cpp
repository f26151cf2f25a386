#include "dialogs/about_window.h"

#include "system/event_log.h"

namespace snakes::win32 {

AboutWindow::AboutWindow(AboutBox& box, const EmbeddedPictures& pictures, FontCache& fonts,
                         forms::PixelMapping map)
    : FormSurface(box.form(), pictures, fonts, map), box_(box) {
    box_.onClosed = [this] { closed_ = true; };
}

void AboutWindow::runModal(HWND owner) {
    box_.form().setVisible(true);
    if (!createWindow(owner, true)) return;
    if (owner) EnableWindow(owner, FALSE);
    ShowWindow(hwnd(), SW_SHOW);
    SetForegroundWindow(hwnd());
    logEvent("about shown");
    MSG msg;
    while (!closed_ && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (hwnd() && IsDialogMessageW(hwnd(), &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    if (msg.message == WM_QUIT) PostQuitMessage(static_cast<int>(msg.wParam));
    if (owner) {
        EnableWindow(owner, TRUE);
        SetForegroundWindow(owner);
    }
    if (hwnd()) DestroyWindow(hwnd());
    logEvent("about closed");
}

}  // namespace snakes::win32
