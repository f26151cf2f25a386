#include "dialogs/about_window.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/form_surface.h"

namespace snakes::qt {

AboutWindow::AboutWindow(snakes::AboutBox& model, const EmbeddedPictures& pictures, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      model_(model) {
    forms::Form& form = model_.form();
    setWindowTitle(QString::fromStdString(form.root().caption()));
    surface_ = new FormSurface(form, pictures, logicalDpiX(), logicalDpiY(), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(surface_);
    setFixedSize(surface_->clientSize());
    if (auto* ok = qobject_cast<QPushButton*>(surface_->widgetFor(model_.okButton())))
        ok->setDefault(true);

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
