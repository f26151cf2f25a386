// The options dialog as a native Windows dialog, built from the core's
// dialog model. The model decides when the dialog closes and what OK
// stores: this window forwards the buttons, Enter, Esc and its close control
// to it, and goes when the model says it has closed.
#pragma once

#include "app/run_loop.h"
#include "dialogs/form_surface.h"
#include "host/app.h"

namespace snakes::win32 {

class OptionsWindow final : public FormSurface {
public:
    OptionsWindow(App& app, RunLoop& loop, const EmbeddedPictures& pictures, FontCache& fonts,
                  forms::PixelMapping map);
    ~OptionsWindow() override;
    // Creates and shows the dialog, centred on the screen.
    bool create();

private:
    void closeRequested() override { app_.options().cancel(); }
    void defaultRequested() override { app_.options().ok(); }
    void afterInput() override;
    void showAbout();
    void close();

    App& app_;
    RunLoop& loop_;
    const EmbeddedPictures& pictures_;
    FontCache& fonts_;
    forms::PixelMapping map_;
};

}  // namespace snakes::win32
