#include "dialogs/options_window.h"

#include "dialogs/about_window.h"
#include "system/event_log.h"
#include "system/win_text.h"

namespace snakes::win32 {

// ---- Options dialog ------------------------------------------------------------

OptionsWindow::OptionsWindow(App& app, RunLoop& loop, const EmbeddedPictures& pictures,
                             FontCache& fonts, forms::PixelMapping map)
    : FormSurface(app.options().form(), pictures, fonts, map),
      app_(app),
      loop_(loop),
      pictures_(pictures),
      fonts_(fonts),
      map_(map) {
    app_.options().onAbout = [this] { showAbout(); };
    // What the dialog has to tell the user comes in a warning box over it.
    app_.options().onNotice = [this](const std::string& text) {
        logEvent("notice: " + text);
        MessageBoxW(hwnd(), widen(text).c_str(),
                    widen(app_.options().form().root().caption()).c_str(), MB_OK | MB_ICONWARNING);
    };
    // The model has closed (after OK or Cancel): so does the window.
    app_.options().onClosed = [this](bool saved) {
        logEvent(saved ? "options saved" : "options closed without saving");
        close();
    };
}

OptionsWindow::~OptionsWindow() {
    app_.options().onAbout = nullptr;
    app_.options().onNotice = nullptr;
    app_.options().onClosed = nullptr;
}

bool OptionsWindow::create() {
    OptionsDialog& model = app_.options();
    model.form().setVisible(true);
    if (!createWindow(nullptr, false)) return false;
    ShowWindow(hwnd(), SW_SHOW);
    SetForegroundWindow(hwnd());
    return true;
}

void OptionsWindow::afterInput() {
    if (app_.options().closed()) return;
    app_.present(false);
    loop_.arm();
}

void OptionsWindow::close() {
    app_.options().form().setVisible(false);
    if (hwnd()) DestroyWindow(hwnd());
    PostQuitMessage(0);
}

void OptionsWindow::showAbout() {
    AboutBox box;
    AboutWindow about(box, pictures_, fonts_, map_);
    about.runModal(hwnd());
}

}  // namespace snakes::win32
