// The options dialog on the Linux desktop: Qt widgets built from the core's
// "FrmOptions" form. The model decides everything; this window shows its
// controls, passes the user's edits and presses to it, and runs its timer.
#pragma once

#include <QDialog>
#include <QTimer>
#include <functional>

#include "canvas/pictures.h"
#include "settings/options_dialog.h"

namespace snakes::qt {

class FormSurface;

class OptionsWindow : public QDialog {
public:
    // Loads the model when it is not loaded yet, and builds one widget per
    // control. The window's controls are named after the model's ("Combo3",
    // "Command2").
    OptionsWindow(snakes::OptionsDialog& model, const PictureSet& pictures,
                  QWidget* parent = nullptr);
    ~OptionsWindow() override;

    // Escape, the window's close button and "Cancel": the model's cancel.
    void reject() override;

    // The text shown when the options could not be written to the store.
    static const char* const kSaveFailedText;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void okPressed();
    void tick();
    void showAbout();

    snakes::OptionsDialog& model_;
    const PictureSet& pictures_;
    FormSurface* surface_;
    QTimer timer_;
    std::function<void()> previousOnAbout_;
    bool closed_ = false;
};

}  // namespace snakes::qt
