// The options dialog and the About box as native Windows dialogs, built from
// the core's dialog models.
#pragma once

#include "dialog_surface.h"
#include "host/app.h"
#include "run_loop.h"
#include "settings/about_box.h"

namespace snakes::win32 {

class AboutWindow final : public DialogSurface {
public:
    AboutWindow(AboutBox& box, const PictureSet& pictures, FontCache& fonts, TwipMap map);
    // Shows the box over owner and returns when it is closed; the owner
    // takes no input meanwhile.
    void runModal(HWND owner);

private:
    void closeRequested() override { box_.close(); }
    void defaultRequested() override { box_.close(); }
    AboutBox& box_;
    bool closed_ = false;
};

class OptionsWindow final : public DialogSurface {
public:
    OptionsWindow(App& app, RunLoop& loop, const PictureSet& pictures, FontCache& fonts,
                  TwipMap map);
    ~OptionsWindow() override;
    // Creates and shows the dialog, centred on the screen.
    bool create();

private:
    void closeRequested() override { cancelPressed(); }
    void defaultRequested() override { okPressed(); }
    void afterInput() override;
    void okPressed();
    void cancelPressed();
    void showAbout();
    void close();

    App& app_;
    RunLoop& loop_;
    const PictureSet& pictures_;
    FontCache& fonts_;
    TwipMap map_;
    bool closed_ = false;
};

}  // namespace snakes::win32
