// The window behind the game's frame: one flat colour over every monitor in
// the full-screen run, or over the window a screen-saver daemon gives,
// filled by the X server itself, so that it costs this program no pixels
// however large the screen is. The game's frame is drawn in a window of its
// own on top of it (GameWidget::showOver). Input that lands on the backdrop
// goes on to the game.
#pragma once

#include <QColor>
#include <QWindow>
#include <functional>
#include <memory>

#include "host/app.h"

class QBackingStore;

namespace snakes::qt {

class BackdropWindow : public QWindow {
    Q_OBJECT
public:
    BackdropWindow();
    ~BackdropWindow() override;

    // The colour the X server fills the window with.
    void setColour(QColor colour);
    QColor colour() const { return colour_; }

    // Where input over the backdrop goes, in this window's pixels.
    std::function<void(App::Pointer, QPointF)> onPointer;
    std::function<void(int key)> onKey;
    // Called when the window has changed size.
    std::function<void()> onResized;

protected:
    bool event(QEvent* e) override;
    void exposeEvent(QExposeEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void applyColour();

    QColor colour_ = Qt::black;
    // Only where the X server cannot fill the window (no X11): painted here.
    std::unique_ptr<QBackingStore> fallback_;
};

}  // namespace snakes::qt
