#include "app/password_prompt.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace snakes::qt {

namespace {
// An unanswered prompt goes away by itself and the saver plays on.
constexpr int kUnansweredMs = 30000;
}  // namespace

PasswordPrompt::PasswordPrompt(const QString& user, QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Snakes and Ladders: password"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                   Qt::X11BypassWindowManagerHint);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(tr("The screen saver is locked.\nEnter the password of %1 to stop it.").arg(user));
    layout->addWidget(text);
    field_ = new QLineEdit;
    field_->setEchoMode(QLineEdit::Password);
    field_->setObjectName(QStringLiteral("password"));
    layout->addWidget(field_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setStyleSheet(QStringLiteral(
        "QDialog { background: #ffe0c0; border: 2px solid #0000c0; }"
        "QLabel { color: #0000c0; font-weight: bold; }"));
}

bool PasswordPrompt::ask(std::string& password) {
    field_->clear();
    field_->setFocus();
    QTimer unanswered;
    unanswered.setSingleShot(true);
    connect(&unanswered, &QTimer::timeout, this, &QDialog::reject);
    connect(field_, &QLineEdit::textEdited, &unanswered, [&unanswered] { unanswered.start(kUnansweredMs); });
    unanswered.start(kUnansweredMs);
    show();
    activateWindow();
    field_->grabKeyboard();
    const bool ok = exec() == QDialog::Accepted;
    field_->releaseKeyboard();
    if (ok) password = field_->text().toStdString();
    field_->clear();
    return ok;
}

}  // namespace snakes::qt
