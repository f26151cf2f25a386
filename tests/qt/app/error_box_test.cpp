#include "app/error_box.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace snakes::qt {
namespace {

QString shownText(QDialog& box) {
    QWidget* message = box.findChild<QWidget*>(QStringLiteral("message"));
    if (auto* label = qobject_cast<QLabel*>(message))
        return label->textFormat() == Qt::PlainText ? label->text() : QStringLiteral("<rich text>");
    if (auto* area = qobject_cast<QPlainTextEdit*>(message)) return area->toPlainText();
    return QStringLiteral("<no message>");
}

TEST(ErrorBox, ShowsTheTextAsGivenAndFitsTheScreen) {
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"short", QStringLiteral("Unknown command-line arguments: [/x]")},
        {"markup", QStringLiteral("Unknown command-line arguments: [/x <h1>big</h1><img src=\"/usr/share/pixmaps/debian-logo.png\"> &amp; <b>]")},
        {"one long word", QStringLiteral("Unknown command-line arguments: [/x") + QString(15000, QLatin1Char('w')) + QStringLiteral("]")},
        {"many lines", QStringLiteral("Unknown command-line arguments: [") + QStringLiteral("line\n").repeated(400) + QStringLiteral("]")},
    };
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto box = makeErrorBox(c.text, QStringLiteral("Snakes and Ladders"));
        box->show();
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Snakes and Ladders"));
        EXPECT_EQ(shownText(*box), c.text);
        EXPECT_LE(box->width(), screen.width());
        EXPECT_LE(box->height(), screen.height());
        auto* ok = box->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        ASSERT_NE(ok, nullptr);
        const QRect okInBox(ok->mapTo(box.get(), QPoint(0, 0)), ok->size());
        EXPECT_TRUE(box->rect().contains(okInBox)) << "the OK button lies outside the box";
        box->hide();
    }
}

}  // namespace
}  // namespace snakes::qt
