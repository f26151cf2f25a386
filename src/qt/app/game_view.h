// The game window on screen: paints the core's form through the Qt canvas,
// only where it changed, and hands input to the core.
//
// In the preview it is the whole game window. In the full-screen run and
// in a window a screen-saver daemon gives, it shows only the game's frame,
// in a window of its own over a BackdropWindow that the X server fills with
// the form's own colour, so that the program's pixels are the frame's
// whatever the size of the screen.
#pragma once

#include <QTransform>
#include <QWidget>
#include <functional>
#include <optional>

#include "app/backdrop_window.h"
#include "canvas/embedded_pictures.h"
#include "canvas/qt_canvas.h"
#include "host/app.h"

namespace snakes::qt {

class GameView : public QWidget {
    Q_OBJECT
public:
    // takesFocus: the window asks for the keyboard focus and for mouse moves
    // (not in a hosted run, whose host keeps them). Which input the game
    // takes is the core's (App::takesInput).
    GameView(App& app, const EmbeddedPictures& pictures, forms::PixelMapping mapping,
             bool takesFocus, QWidget* parent = nullptr);

    // Turns what changed in the form into repaints; with now set, paints
    // before returning (a pause is about to block the thread). The core
    // calls it, through the display, before every pause and after every
    // handler.
    void flushChanges(bool now);

    // Shows only the game's frame over the backdrop, which shows the form's
    // colour everywhere else. The widget follows the frame where the game
    // moves it, and the backdrop follows the form's colour. Input over the
    // backdrop comes here too. Unscaled, the pixels on screen are those of
    // the whole form.
    void showOver(BackdropWindow& backdrop);
    // With a backdrop: the game window, `design` pixels large, is scaled
    // uniformly to fit the backdrop, centred, and rescaled at once when the
    // backdrop changes size; the game's own layout stays as it is.
    void fitInto(QSize design);

    // Called after every input event and resize the core has handled.
    std::function<void()> afterInput;
    // While a password check holds the game, every key the game window or
    // its backdrop receives goes here (to the password prompt) instead.
    std::function<void(QKeyEvent&)> keyWhileChecked;
    // A request to close the window of a run that takes no input (a hack):
    // nothing is guarded, so the run ends. Where the window takes input, a
    // close request is input: the full-screen run ends through its exit on
    // input, password check included, and the preview ignores it.
    std::function<void()> closeEnds;
    // Called when the window is first shown on screen.
    std::function<void()> firstFrame;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The mouse as Qt reports it, `at` in this widget's pixels.
    void pointer(forms::PointerAction action, Qt::MouseButton button, QPointF at);
    void key(QKeyEvent& event);
    // A request to close the game window or its backdrop (WM_DELETE_WINDOW
    // from any program); the windows stay either way.
    void closeRequest();
    void handled();
    // Over a backdrop: the scale for its size, then the frame's place.
    void placeView();
    void followFrame();
    // From the form's pixels to this widget's.
    QTransform toWidget() const;

    App& app_;
    const EmbeddedPictures& pictures_;
    forms::PixelMapping mapping_;
    bool painted_ = false;
    BackdropWindow* backdrop_ = nullptr;
    std::optional<QSize> design_;  // fitted: the game window's own size in pixels
    QTransform view_;              // the form's pixels to the backdrop's
    QRect place_;                  // this widget in the backdrop's pixels
    KeptLayer kept_;               // unscaled: what lies under the tokens
};

}  // namespace snakes::qt
