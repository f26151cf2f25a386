// The About box on the Linux desktop: Qt widgets built from the core's
// "Form2" form, in a fixed tool window centred over the window that opens it.
#pragma once

#include <QDialog>
#include <functional>

#include "canvas/embedded_pictures.h"
#include "settings/about_box.h"

namespace snakes::qt {

class FormSurface;

class AboutWindow : public QDialog {
public:
    AboutWindow(snakes::AboutBox& model, const EmbeddedPictures& pictures,
                QWidget* parent = nullptr);
    ~AboutWindow() override;

    // Escape and the window's close button: the model's close, as OK.
    void reject() override;

private:
    snakes::AboutBox& model_;
    FormSurface* surface_;
    std::function<void()> previousOnClosed_;
};

}  // namespace snakes::qt
