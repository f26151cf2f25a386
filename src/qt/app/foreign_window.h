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

// Watches a window from the moment it is made. It asks the X server for the
// window's structure events first and only then reads its size, so a window
// destroyed at any moment is seen: either it is already gone when the watch
// is made (size() is empty) or gone() follows.
class ForeignWindowWatch : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit ForeignWindowWatch(quint32 window, QObject* parent = nullptr);
    ~ForeignWindowWatch() override;

    // The window's size once the watch had begun; nothing when there was no
    // such window by then (or no X display).
    std::optional<QSize> size() const { return size_; }
    quint32 window() const { return window_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    void resized(QSize size);
    void gone();

private:
    quint32 window_;
    std::optional<QSize> size_;
};

}  // namespace snakes::qt
