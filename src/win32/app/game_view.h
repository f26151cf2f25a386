// The game window on screen: a borderless window that shows the core's game
// form and hands mouse and key input to the core. Outside the board frame
// the form is one flat colour, its own: the window's background, which the
// system fills (WM_ERASEBKGND). Only the frame is kept in a back buffer, at
// its pixel place in the window, so the pixels on screen are those of the
// whole form and the memory they take is the frame's, whatever the size of
// the screen.
#pragma once

#include <windows.h>

#include <functional>

#include "app/run_loop.h"
#include "app/window_object.h"
#include "canvas/back_buffer.h"
#include "host/app.h"

namespace snakes::win32 {

class GameView {
public:
    // Input goes to the core, which decides which runs take it
    // (App::takesInput).
    GameView(App& app, RunLoop& loop, const EmbeddedPictures& pictures, FontCache& fonts,
             forms::PixelMapping map);
    ~GameView();
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;

    // Creates the (hidden) window at the given place in pixels.
    bool create(int x, int y, int width, int height);
    HWND hwnd() const { return hwnd_; }

    // Paints what changed; with now set, on screen before returning.
    void present(bool now);

    // Called when the window is destroyed (its host's window went, say).
    std::function<void()> onDestroyed;

private:
    template <class T>
    friend LRESULT CALLBACK objectWindowProc(HWND, UINT, WPARAM, LPARAM);
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp);
    // The mouse as a window message reports it.
    void pointer(forms::PointerAction action, forms::MouseButton button, LPARAM lp);
    // Follows the form's colour and the frame's place (the game start moves
    // the frame): the backdrop brush, and the buffer over the frame's pixels
    // within the window.
    void followForm();
    // Fills what dc shows outside the frame with the form's colour.
    void fillBackdrop(HDC dc) const;

    App& app_;
    RunLoop& loop_;
    BackBuffer buffer_;
    HWND hwnd_ = nullptr;
    SIZE client_{};
    forms::Colour backdropColour_ = 0;
    HBRUSH backdrop_ = nullptr;
};

}  // namespace snakes::win32
