#include "game_window.h"

#include <windowsx.h>

#include "event_log.h"
#include "resource_ids.h"
#include "win_text.h"

namespace snakes::win32 {

namespace {
constexpr wchar_t kClassName[] = L"SnakesLaddersGame";
}  // namespace

GameWindow::GameWindow(App& app, RunLoop& loop, const PictureSet& pictures, FontCache& fonts,
                       TwipMap map, bool takesInput)
    : app_(app), loop_(loop), buffer_(pictures, fonts, map), takesInput_(takesInput) {}

GameWindow::~GameWindow() {
    if (hwnd_) {
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
    if (backdrop_) DeleteObject(backdrop_);
}

void GameWindow::followForm() {
    const forms::Form& form = app_.window().form;
    const forms::Colour colour = form.root().backColour();
    if (!backdrop_ || colour != backdropColour_) {
        if (backdrop_) DeleteObject(backdrop_);
        backdropColour_ = colour;
        backdrop_ = CreateSolidBrush(RGB(forms::redOf(colour), forms::greenOf(colour),
                                         forms::blueOf(colour)));
        if (hwnd_) InvalidateRect(hwnd_, nullptr, TRUE);
    }
    RECT place = buffer_.map().rect(app_.window().fr1->bounds());
    const RECT window{0, 0, client_.cx, client_.cy};
    if (!IntersectRect(&place, &place, &window)) place = RECT{};
    if (EqualRect(&place, &buffer_.place())) return;
    if (hwnd_) {
        InvalidateRect(hwnd_, &buffer_.place(), TRUE);
        InvalidateRect(hwnd_, &place, TRUE);
    }
    buffer_.cover(form, place);
}

void GameWindow::fillBackdrop(HDC dc) const {
    if (!backdrop_) return;
    const int saved = SaveDC(dc);
    const RECT& frame = buffer_.place();
    ExcludeClipRect(dc, frame.left, frame.top, frame.right, frame.bottom);
    const RECT all{0, 0, client_.cx, client_.cy};
    FillRect(dc, &all, backdrop_);
    RestoreDC(dc, saved);
}

bool GameWindow::create(int x, int y, int width, int height) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &objectWindowProc<GameWindow>;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_SNAKES));
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = kClassName;
    RegisterClassExW(&wc);
    const std::wstring caption = widen(app_.window().form.root().caption());
    // A tool window: the saver on screen is no task the user switches to,
    // so it has no task-bar button and no Alt+Tab entry.
    hwnd_ = CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, caption.c_str(),
                            WS_POPUP | WS_CLIPCHILDREN, x, y, width, height, nullptr, nullptr,
                            instance, this);
    if (!hwnd_) return false;
    RECT client;
    GetClientRect(hwnd_, &client);
    client_ = SIZE{client.right, client.bottom};
    followForm();
    app_.window().form.clearDirty();
    return true;
}

void GameWindow::present(bool now) {
    forms::Form& form = app_.window().form;
    if (form.dirty().empty()) return;
    followForm();
    // Dirty parts outside the frame are the backdrop's: erased, not copied.
    buffer_.paintDirty(form, hwnd_, BackBuffer::Erase::PastPicture, now);
}

void GameWindow::pointer(App::Pointer what, LPARAM lp) {
    if (!takesInput_) return;
    const TwipMap& map = buffer_.map();
    app_.pointer(what, map.twipsX(GET_X_LPARAM(lp)), map.twipsY(GET_Y_LPARAM(lp)));
    loop_.arm();
}

LRESULT GameWindow::handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_ERASEBKGND: fillBackdrop(reinterpret_cast<HDC>(wp)); return 1;
        case WM_PAINT: buffer_.paint(hwnd_); return 0;
        case WM_SIZE: {
            const int w = LOWORD(lp), h = HIWORD(lp);
            if (w <= 0 || h <= 0) return 0;
            const TwipMap& map = buffer_.map();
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
            if (takesInput_) {
                app_.keyDown(static_cast<int>(wp));
                loop_.arm();
            }
            return 0;
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN: pointer(App::Pointer::Down, lp); return 0;
        case WM_LBUTTONUP: pointer(App::Pointer::Click, lp); return 0;
        case WM_LBUTTONDBLCLK:
            pointer(App::Pointer::Down, lp);
            pointer(App::Pointer::DoubleClick, lp);
            return 0;
        case WM_MOUSEMOVE: pointer(App::Pointer::Move, lp); return 0;
        case WM_CLOSE:
            // The full-screen run ends only through its exit on input: a
            // request to close (from another program, say) goes the same
            // way, through the password check when one is asked for.
            if (takesInput_) {
                app_.endOnInput();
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
