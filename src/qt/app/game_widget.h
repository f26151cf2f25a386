// The game window on screen: paints the core's form through the Qt canvas,
// only where it changed, and hands input to the core.
#pragma once

#include <QTransform>
#include <QWidget>
#include <functional>
#include <optional>

#include "app/backdrop_window.h"
#include "canvas/pictures.h"
#include "canvas/qt_canvas.h"
#include "host/app.h"

namespace snakes::qt {

class GameWidget : public QWidget {
    Q_OBJECT
public:
    GameWidget(App& app, const PictureSet& pictures, TwipMapping mapping, bool takesInput,
               QWidget* parent = nullptr);

    // Turns what changed in the form into repaints; with now set, paints
    // before returning (a pause is about to block the thread). The core
    // calls it, through the display, before every pause and after every
    // handler.
    void flushChanges(bool now);

    // Shows the whole game window, `design` pixels large, scaled uniformly
    // to fit this widget and centred, with black bars beside it. A resize
    // then rescales the picture at once and leaves the game's own layout
    // alone. Without it the game window is drawn at its own size from the
    // top-left corner and follows the widget's size.
    void fitInto(QSize design);

    // The full-screen run: this widget shows only the game's frame, in a
    // window of its own over the backdrop, which shows the form's own colour
    // everywhere else; it follows the frame where the game moves it, and
    // the backdrop follows the form's colour. Input over the backdrop comes
    // here too. The pixels on screen are those of the whole form.
    void showOver(BackdropWindow& backdrop);

    // Called after every input event and resize the core has handled.
    std::function<void()> afterInput;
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

private:
    void pointer(App::Pointer what, QPointF at);
    void handled();
    void placeFitted();
    // Over a backdrop: moves to where the frame is, and passes on the
    // form's colour.
    void followFrame();

    App& app_;
    const PictureSet& pictures_;
    TwipMapping mapping_;
    bool takesInput_;
    bool painted_ = false;
    std::optional<QSize> design_;
    QTransform fit_;   // design pixels to widget pixels
    QRect fitted_;     // where the game window shows, in widget pixels
    QRect inner_;      // the pixels it covers whole
    BackdropWindow* backdrop_ = nullptr;
    QPoint offset_;    // over a backdrop: where this widget's pixels lie in the form's
};

}  // namespace snakes::qt
