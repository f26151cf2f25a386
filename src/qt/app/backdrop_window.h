// The window behind the game's frame: one flat colour over every monitor in
// the full-screen run, or over the window a screen-saver daemon gives,
// filled by the X server itself, so that it costs this program no pixels
// however large the screen is. The game's frame is drawn in a window of its
// own on top of it (GameView::showOver). Input that lands on the backdrop
// goes on to the game.
#pragma once

#include <QColor>
#include <QWindow>
#include <functional>
#include <memory>

#include "host/app.h"

class QBackingStore;
class QKeyEvent;

namespace snakes::qt {

class BackdropWindow : public QWindow {
    Q_OBJECT
public:
    BackdropWindow();
    ~BackdropWindow() override;

    // The colour the X server fills the window with.
    void setColour(QColor colour);
    QColor colour() const { return colour_; }

    // Where the mouse over the backdrop goes, as Qt reports it, in this
    // window's pixels; a double click's second press comes as a double
    // press alone.
    std::function<void(forms::PointerAction, Qt::MouseButton, QPointF)> onPointer;
    std::function<void(QKeyEvent&)> onKey;
    // Called when the window has changed size.
    std::function<void()> onResized;
    // A request to close the window (WM_DELETE_WINDOW from the window
    // manager or any other program). The window stays; this is called
    // afterwards, from the event loop.
    std::function<void()> onCloseRequest;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void exposeEvent(QExposeEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void applyColour();

    QColor colour_ = Qt::black;
    // Only where the X server cannot fill the window (no X11): painted here.
    std::unique_ptr<QBackingStore> fallback_;
};

}  // namespace snakes::qt
