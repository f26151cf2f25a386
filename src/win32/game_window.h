// The game window on screen: a borderless window that shows the core's game
// form through a back buffer and hands mouse and key input to the core.
#pragma once

#include <windows.h>

#include <functional>

#include "back_buffer.h"
#include "host/app.h"
#include "run_loop.h"
#include "window_object.h"

namespace snakes::win32 {

class GameWindow {
public:
    // takesInput: the full-screen run forwards input; the preview does not.
    GameWindow(App& app, RunLoop& loop, const PictureSet& pictures, FontCache& fonts, TwipMap map,
               bool takesInput);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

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
    void pointer(App::Pointer what, LPARAM lp);

    App& app_;
    RunLoop& loop_;
    BackBuffer buffer_;
    bool takesInput_;
    HWND hwnd_ = nullptr;
};

}  // namespace snakes::win32
