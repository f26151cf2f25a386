#include "app/game_view.h"

#include <windowsx.h>

#include "app/resource_ids.h"
#include "system/event_log.h"
#include "system/win_text.h"

namespace snakes::win32 {

namespace {
constexpr wchar_t kClassName[] = L"SnakesLaddersGame";

// What each mouse message reports, of which button. The class asks for
// double clicks (CS_DBLCLKS): a double click's second press comes as
// WM_xBUTTONDBLCLK in place of WM_xBUTTONDOWN.
struct MouseMessage {
    UINT message;
    forms::PointerAction action;
    forms::MouseButton button;
};
constexpr MouseMessage kMouseMessages[] = {
    {WM_LBUTTONDOWN, forms::PointerAction::Press, forms::MouseButton::Left},
    {WM_RBUTTONDOWN, forms::PointerAction::Press, forms::MouseButton::Right},
    {WM_MBUTTONDOWN, forms::PointerAction::Press, forms::MouseButton::Middle},
    {WM_XBUTTONDOWN, forms::PointerAction::Press, forms::MouseButton::Other},
    {WM_LBUTTONDBLCLK, forms::PointerAction::DoublePress, forms::MouseButton::Left},
    {WM_RBUTTONDBLCLK, forms::PointerAction::DoublePress, forms::MouseButton::Right},
    {WM_MBUTTONDBLCLK, forms::PointerAction::DoublePress, forms::MouseButton::Middle},
    {WM_XBUTTONDBLCLK, forms::PointerAction::DoublePress, forms::MouseButton::Other},
    {WM_LBUTTONUP, forms::PointerAction::Release, forms::MouseButton::Left},
    {WM_RBUTTONUP, forms::PointerAction::Release, forms::MouseButton::Right},
    {WM_MBUTTONUP, forms::PointerAction::Release, forms::MouseButton::Middle},
    {WM_XBUTTONUP, forms::PointerAction::Release, forms::MouseButton::Other},
    {WM_MOUSEMOVE, forms::PointerAction::Move, forms::MouseButton::Left},
};

const MouseMessage* mouseMessage(UINT message) {
    for (const MouseMessage& m : kMouseMessages)
        if (m.message == message) return &m;
    return nullptr;
}

// The side buttons' messages are answered TRUE, so that the system sends
// no application command for them.
bool isSideButton(UINT message) {
    return message == WM_XBUTTONDOWN || message == WM_XBUTTONDBLCLK || message == WM_XBUTTONUP;
}
}  // namespace

GameView::GameView(App& app, RunLoop& loop, const EmbeddedPictures& pictures, FontCache& fonts,
                   forms::PixelMapping map)
    : app_(app), loop_(loop), buffer_(pictures, fonts, map) {}

GameView::~GameView() {
    if (hwnd_) {
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
    if (backdrop_) DeleteObject(backdrop_);
}

void GameView::followForm() {
    const forms::Form& form = app_.window().form;
    const forms::Colour colour = form.root().backColour();
    if (!backdrop_ || colour != backdropColour_) {
        if (backdrop_) DeleteObject(backdrop_);
        backdropColour_ = colour;
        backdrop_ = CreateSolidBrush(RGB(forms::redOf(colour), forms::greenOf(colour),
                                         forms::blueOf(colour)));
        if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
    }
    RECT place = toRECT(buffer_.map().rect(app_.boardFramePlace()));
    const RECT window{0, 0, client_.cx, client_.cy};
    if (!IntersectRect(&place, &place, &window)) place = RECT{};
    if (EqualRect(&place, &buffer_.place())) return;
    if (hwnd_) {
        InvalidateRect(hwnd_, &buffer_.place(), TRUE);
        InvalidateRect(hwnd_, &place, TRUE);
    }
    buffer_.cover(form, place);
}

void GameView::fillBackdrop(HDC dc) const {
    if (!backdrop_) return;
    const int saved = SaveDC(dc);
    const RECT& frame = buffer_.place();
    ExcludeClipRect(dc, frame.left, frame.top, frame.right, frame.bottom);
    const RECT all{0, 0, client_.cx, client_.cy};
    FillRect(dc, &all, backdrop_);
    RestoreDC(dc, saved);
}

bool GameView::create(int x, int y, int width, int height) {
    registerObjectClass<GameView>(kClassName, CS_DBLCLKS);
    const std::wstring caption = widen(app_.window().form.root().caption());
    // A tool window: the saver on screen is no task the user switches to,
    // so it has no task-bar button and no Alt+Tab entry.
    hwnd_ =
        CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, caption.c_str(), WS_POPUP | WS_CLIPCHILDREN,
                        x, y, width, height, nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!hwnd_) return false;
    RECT client;
    GetClientRect(hwnd_, &client);
    client_ = SIZE{client.right, client.bottom};
    followForm();
    app_.window().form.clearDirty();
    return true;
}

void GameView::present(bool now) {
    forms::Form& form = app_.window().form;
    if (form.dirty().empty()) return;
    followForm();
    // Dirty parts outside the frame are the backdrop's: erased, not copied.
    buffer_.paintDirty(form, hwnd_, BackBuffer::Erase::PastPicture, now);
}

void GameView::pointer(forms::PointerAction action, forms::MouseButton button, LPARAM lp) {
    const forms::PixelMapping& map = buffer_.map();
    app_.pointer({action, button, map.twipsX(GET_X_LPARAM(lp)), map.twipsY(GET_Y_LPARAM(lp))});
    loop_.arm();
}

LRESULT GameView::handle(UINT msg, WPARAM wp, LPARAM lp) {
    if (const MouseMessage* m = mouseMessage(msg)) {
        pointer(m->action, m->button, lp);
        return isSideButton(msg) ? TRUE : 0;
    }
    switch (msg) {
        case WM_ERASEBKGND: fillBackdrop(reinterpret_cast<HDC>(wp)); return 1;
        case WM_PAINT: buffer_.paint(hwnd_); return 0;
        case WM_SIZE: {
            const int w = LOWORD(lp), h = HIWORD(lp);
            if (w <= 0 || h <= 0) return 0;
            const forms::PixelMapping& map = buffer_.map();
            client_ = SIZE{w, h};
            app_.resize(map.twipsX(w), map.twipsY(h));
            followForm();
            InvalidateRect(hwnd_, nullptr, TRUE);
            loop_.arm();
            return 0;
        }
        case WM_DPICHANGED:
            // The window keeps its place over every monitor and its one
            // density, the system's (the primary monitor's, where the board
            // is centred): a monitor of another scaling shows its part of
            // the backdrop as it is.
            return 0;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            app_.keyDown(static_cast<int>(wp));
            loop_.arm();
            return 0;
        case WM_CLOSE:
            // The core decides: in the full-screen run a request to close
            // (from another program, say) is input, through the password
            // check when one is asked for; elsewhere the window closes.
            if (!app_.closeRequest()) {
                loop_.arm();
                return 0;
            }
            break;
        case WM_SYSCOMMAND:
            // A saver on screen does not start another one.
            if ((wp & 0xFFF0) == SC_SCREENSAVE) return 0;
            break;
        case WM_DESTROY:
            logEvent("game window destroyed");
            hwnd_ = nullptr;
            if (onDestroyed) onDestroyed();
            return 0;
        default: break;
    }
    return DefWindowProcW(hwnd_, msg, wp, lp);
}

}  // namespace snakes::win32
