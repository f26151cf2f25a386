// The About box as a native Windows dialog, built from the core's model.
#pragma once

#include "dialogs/form_surface.h"
#include "settings/about_box.h"

namespace snakes::win32 {

class AboutWindow final : public FormSurface {
public:
    AboutWindow(AboutBox& box, const EmbeddedPictures& pictures, FontCache& fonts,
                forms::PixelMapping map);
    // Shows the box over owner and returns when it is closed; the owner
    // takes no input meanwhile.
    void runModal(HWND owner);

private:
    void closeRequested() override { box_.close(); }
    void defaultRequested() override { box_.close(); }
    AboutBox& box_;
    bool closed_ = false;
};

}  // namespace snakes::win32
