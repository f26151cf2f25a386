#include "dialogs/options_window.h"

#include <QMessageBox>

#include "dialogs/about_window.h"
#include "dialogs/form_surface.h"
#include "scene/pictures.h"
#include "settings/about_box.h"

namespace snakes::qt {

OptionsWindow::OptionsWindow(snakes::OptionsDialog& model, const EmbeddedPictures& pictures,
                             QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      model_(model),
      pictures_(pictures) {
    model_.load();
    const QImage& icon = pictures_.image(pictures::kIcon);
    if (!icon.isNull()) setWindowIcon(QPixmap::fromImage(icon));
    surface_ = fillDialog(*this, model_.form(), pictures_, model_.okButton());

    previousOnAbout_ = model_.onAbout;
    model_.onAbout = [this] { showAbout(); };
    previousOnNotice_ = model_.onNotice;
    model_.onNotice = [this](const std::string& text) {
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(text));
    };
    // The model has closed (after OK or Cancel): so does the window.
    previousOnClosed_ = model_.onClosed;
    model_.onClosed = [this](bool saved) {
        if (previousOnClosed_) previousOnClosed_(saved);
        surface_->refresh();
        QDialog::done(saved ? QDialog::Accepted : QDialog::Rejected);
    };
}

OptionsWindow::~OptionsWindow() {
    model_.onAbout = previousOnAbout_;
    model_.onNotice = previousOnNotice_;
    model_.onClosed = previousOnClosed_;
}

// The form is shown while the window is: only then does it mark its changes.
void OptionsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    model_.form().setVisible(true);
    model_.form().clearDirty();
}

void OptionsWindow::hideEvent(QHideEvent* event) {
    model_.form().setVisible(false);
    QDialog::hideEvent(event);
}

void OptionsWindow::present() {
    forms::Form& form = model_.form();
    surface_->refresh(form.dirty());
    // The colours also when the changes were cleared before this call: the
    // timer changes nothing else, and an unchanged colour costs no repaint.
    surface_->refreshColours();
    form.clearDirty();
}

void OptionsWindow::accept() { model_.ok(); }

void OptionsWindow::reject() {
    model_.cancel();
    // A window whose model closed before (it is being closed again) closes.
    if (isVisible()) QDialog::reject();
}

void OptionsWindow::showAbout() {
    snakes::AboutBox box;
    AboutWindow about(box, pictures_, this);
    about.exec();
}

}  // namespace snakes::qt
