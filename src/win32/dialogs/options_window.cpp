#include "dialogs/options_window.h"

#include "dialogs/about_window.h"
#include "system/event_log.h"
#include "system/win_text.h"

namespace snakes::win32 {

// ---- Options dialog ------------------------------------------------------------

OptionsWindow::OptionsWindow(App& app, RunLoop& loop, const PictureSet& pictures,
                             FontCache& fonts, forms::PixelMapping map)
    : DialogSurface(app.options().form(), pictures, fonts, map),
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
}

OptionsWindow::~OptionsWindow() {
    app_.options().onAbout = nullptr;
    app_.options().onNotice = nullptr;
}

bool OptionsWindow::create() {
    OptionsDialog& model = app_.options();
    model.form().setVisible(true);
    if (!createWindow(nullptr, false)) return false;
    setButtonAction(model.form().get("Command2"), [this] { okPressed(); });
    setButtonAction(model.form().get("Command1"), [this] { cancelPressed(); });
    ShowWindow(hwnd(), SW_SHOW);
    SetForegroundWindow(hwnd());
    return true;
}

void OptionsWindow::afterInput() {
    if (closed_) return;
    app_.present(false);
    loop_.arm();
}

void OptionsWindow::close() {
    closed_ = true;
    app_.options().form().setVisible(false);
    if (hwnd()) DestroyWindow(hwnd());
    PostQuitMessage(0);
}

void OptionsWindow::okPressed() {
    if (closed_) return;
    const bool saved = app_.options().ok();
    logEvent(saved ? "options saved" : "options not saved");
    close();
}

void OptionsWindow::cancelPressed() {
    if (closed_) return;
    app_.options().cancel();
    logEvent("options cancelled");
    close();
}

void OptionsWindow::showAbout() {
    AboutBox box;
    AboutWindow about(box, pictures_, fonts_, map_);
    about.runModal(hwnd());
}

}  // namespace snakes::win32
