#include "dialogs/about_window.h"

#include "dialogs/form_surface.h"

namespace snakes::qt {

AboutWindow::AboutWindow(snakes::AboutBox& model, const EmbeddedPictures& pictures, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      model_(model) {
    surface_ = fillDialog(*this, model_.form(), pictures, model_.okButton());

    previousOnClosed_ = model_.onClosed;
    model_.onClosed = [this] {
        if (previousOnClosed_) previousOnClosed_();
        QDialog::accept();
    };
}

AboutWindow::~AboutWindow() { model_.onClosed = previousOnClosed_; }

void AboutWindow::reject() {
    model_.close();
    if (isVisible()) QDialog::reject();
}

}  // namespace snakes::qt
