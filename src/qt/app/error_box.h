// The error box of the Linux saver: a stop icon, the message as plain text
// exactly as given, and one OK button. However long the message, the box
// fits the screen: a long message scrolls inside it.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>

namespace snakes::qt {

std::unique_ptr<QDialog> makeErrorBox(const QString& text, const QString& caption);

// Shows the box and waits until it is closed.
void showErrorBox(const QString& text, const QString& caption);

}  // namespace snakes::qt
