// Helpers shared by the dialog tests.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "canvas/embedded_pictures.h"

namespace snakes::qt::dialogtest {

// Decoded once for the whole test run.
inline const EmbeddedPictures& pictures() {
    static const EmbeddedPictures set;
    return set;
}

// Runs the event loop until done() holds; gives up after a generous while so
// that a fault fails the test instead of hanging it.
inline bool waitFor(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > 10000) return false;
        QTest::qWait(5);
    }
    return true;
}

// Shows a window and gives it the keyboard.
inline bool showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Runs inspect on the first modal dialog of type T once it is open (from
// inside its exec()), then closes it if inspect left it open. The result
// tells whether it was seen.
template <class T>
std::function<bool()> whenModalOpens(std::function<void(T&)> inspect) {
    auto seen = std::make_shared<bool>(false);
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, seen, inspect, tries = 0]() mutable {
        auto* dialog = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (++tries > 2000) poll->deleteLater();
            return;
        }
        poll->stop();
        poll->deleteLater();
        *seen = true;
        inspect(*dialog);
        if (dialog->isVisible()) dialog->done(QDialog::Rejected);
    });
    poll->start();
    return [seen] { return *seen; };
}

}  // namespace snakes::qt::dialogtest
