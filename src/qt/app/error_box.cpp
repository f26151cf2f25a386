#include "app/error_box.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace snakes::qt {

std::unique_ptr<QDialog> makeErrorBox(const QString& text, const QString& caption) {
    auto box = std::make_unique<QDialog>();
    box->setWindowTitle(caption);
    box->setModal(true);

    // The room the message may take: a part of the screen, so the box with
    // its icon and button stays on it.
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    const int maxWidth = qMax(200, avail.width() * 3 / 5);
    const int maxHeight = qMax(100, avail.height() / 2);

    auto* icon = new QLabel;
    const int side = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box.get());
    icon->setPixmap(box->style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, box.get())
                        .pixmap(side, side));
    icon->setAlignment(Qt::AlignTop);

    // Plain text always: markup in a command line is shown as typed.
    QWidget* message;
    const QFontMetrics fm(box->font());
    const QRect needed = fm.boundingRect(QRect(0, 0, maxWidth, 0), Qt::TextWordWrap, text);
    bool longestFits = true;
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+"))))
        if (fm.horizontalAdvance(word) > maxWidth) longestFits = false;
    if (longestFits && needed.height() <= maxHeight) {
        auto* label = new QLabel(text);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setMinimumWidth(qMin(needed.width() + 2, maxWidth));  // no narrower wrapping
        message = label;
    } else {
        auto* area = new QPlainTextEdit;
        area->setReadOnly(true);
        area->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        area->setPlainText(text);
        area->setFixedSize(maxWidth, maxHeight);
        message = area;
    }
    message->setObjectName(QStringLiteral("message"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, box.get(), &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addWidget(icon);
    row->addWidget(message, 1);
    auto* layout = new QVBoxLayout(box.get());
    layout->addLayout(row);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    buttons->button(QDialogButtonBox::Ok)->setFocus();
    return box;
}

void showErrorBox(const QString& text, const QString& caption) {
    const std::unique_ptr<QDialog> box = makeErrorBox(text, caption);
    box->exec();
}

}  // namespace snakes::qt
