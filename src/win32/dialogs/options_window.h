// The options dialog as a native Windows dialog, built from the core's
// dialog model.
#pragma once

#include "dialogs/form_surface.h"
#include "host/app.h"
#include "app/run_loop.h"

namespace snakes::win32 {

class OptionsWindow final : public DialogSurface {
public:
    OptionsWindow(App& app, RunLoop& loop, const PictureSet& pictures, FontCache& fonts,
                  forms::PixelMapping map);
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
    forms::PixelMapping map_;
    bool closed_ = false;
};

}  // namespace snakes::win32
