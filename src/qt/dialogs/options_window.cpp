#include "dialogs/options_window.h"

#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialogs/about_window.h"
#include "dialogs/form_surface.h"
#include "scene/pictures.h"
#include "settings/about_box.h"

namespace snakes::qt {

const char* const OptionsWindow::kSaveFailedText =
    "The options could not be saved: the settings store could not be written. "
    "The screen saver keeps the options it had before.";

OptionsWindow::OptionsWindow(snakes::OptionsDialog& model, const PictureSet& pictures,
                             QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      model_(model),
      pictures_(pictures) {
    model_.load();
    forms::Form& form = model_.form();
    setWindowTitle(QString::fromStdString(form.root().caption()));
    const QImage& icon = pictures_.image(pictures::kIcon);
    if (!icon.isNull()) setWindowIcon(QPixmap::fromImage(icon));

    surface_ = new FormSurface(form, pictures_, logicalDpiX(), logicalDpiY(), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(surface_);
    setFixedSize(surface_->clientSize());

    forms::Control& okControl = form.get("Command2");
    surface_->setButtonAction(okControl, [this] { okPressed(); });
    surface_->setButtonAction(form.get("Command1"), [this] { reject(); });
    if (auto* ok = qobject_cast<QPushButton*>(surface_->widgetFor(okControl))) ok->setDefault(true);

    previousOnAbout_ = model_.onAbout;
    model_.onAbout = [this] { showAbout(); };

    timer_.setInterval(model_.timer().interval());
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
}

OptionsWindow::~OptionsWindow() { model_.onAbout = previousOnAbout_; }

void OptionsWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!closed_) timer_.start();
}

void OptionsWindow::hideEvent(QHideEvent* event) {
    timer_.stop();
    QDialog::hideEvent(event);
}

void OptionsWindow::tick() {
    forms::Control& t = model_.timer();
    if (t.enabled() && t.onTimer) t.onTimer();
    surface_->refreshColours(model_.winnerList());
    surface_->refreshColours(model_.creatorList());
}

void OptionsWindow::okPressed() {
    if (closed_) return;
    closed_ = true;
    timer_.stop();
    const bool saved = model_.ok();
    surface_->refresh();
    if (!saved) QMessageBox::warning(this, windowTitle(), QString::fromUtf8(kSaveFailedText));
    QDialog::accept();
}

void OptionsWindow::reject() {
    if (!closed_) {
        closed_ = true;
        timer_.stop();
        model_.cancel();
        surface_->refresh();
    }
    QDialog::reject();
}

void OptionsWindow::showAbout() {
    snakes::AboutBox box;
    AboutWindow about(box, pictures_, this);
    about.exec();
}

}  // namespace snakes::qt
