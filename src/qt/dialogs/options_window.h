// The options dialog on the Linux desktop: Qt widgets built from the core's
// "FrmOptions" form. The model decides everything, its messages and when it
// closes included; this window shows its controls, passes the user's edits
// and presses to it, shows what its timer changed when the core's run loop
// presents it, and closes when the model says it has closed.
#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "canvas/embedded_pictures.h"
#include "settings/options_dialog.h"

namespace snakes::qt {

class FormSurface;

class OptionsWindow : public QDialog {
public:
    // Loads the model when it is not loaded yet, and builds one widget per
    // control. The window's controls are named after the model's ("Combo3",
    // "Check1").
    OptionsWindow(snakes::OptionsDialog& model, const EmbeddedPictures& pictures,
                  QWidget* parent = nullptr);
    ~OptionsWindow() override;

    // Brings the widgets in line with what changed in the model's form since
    // the last call (the cheat lists' colours after Timer1's ticks, say),
    // then clears the form's changes. The run loop calls it after it has
    // delivered the dialog's ticks; colours are brought in line even when
    // the form's changes were cleared before.
    void present();

    // Escape and the window's close button: the model's Cancel.
    void reject() override;
    // Enter where no button has the keyboard: the model's OK.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void showAbout();

    snakes::OptionsDialog& model_;
    const EmbeddedPictures& pictures_;
    FormSurface* surface_;
    std::function<void()> previousOnAbout_;
    std::function<void(const std::string&)> previousOnNotice_;
    std::function<void(bool)> previousOnClosed_;
};

}  // namespace snakes::qt
