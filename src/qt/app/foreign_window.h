// A window of another program (the host's preview window, or the window
// XScreenSaver hands a hack): whether it exists, its size, and word when it
// changes size or goes away.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QSize>
#include <optional>

namespace snakes::qt {

// The client size of a window on the X display, or nothing when there is no
// such window (or no X display).
std::optional<QSize> foreignWindowSize(quint32 window);

// The root window of the default screen, or 0 without an X display.
quint32 rootWindow();

class ForeignWindowWatch : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit ForeignWindowWatch(quint32 window, QObject* parent = nullptr);
    ~ForeignWindowWatch() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    void resized(QSize size);
    void gone();

private:
    quint32 window_;
};

}  // namespace snakes::qt
