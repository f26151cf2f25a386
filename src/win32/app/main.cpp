// SnakesLadders.scr: the Windows screen saver. One executable answers every
// request of the system's screen-saver host: the options dialog (/c), the
// full-screen run (/s), the preview inside the host's window (/p ID), the
// change-password request (/a ID), and an error box for anything else.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/game_view.h"
#include "app/run_loop.h"
#include "app/win_clock.h"
#include "app/win_desktop.h"
#include "canvas/embedded_pictures.h"
#include "dialogs/options_window.h"
#include "host/app.h"
#include "host/start_up.h"
#include "sound/win_sound.h"
#include "system/event_log.h"
#include "system/registry.h"
#include "system/system_library.h"
#include "system/win_text.h"

using namespace snakes;
using namespace snakes::win32;

namespace {

// The command line without the program's own name, exactly as it was passed
// (the error box shows it so).
std::string rawArguments() {
    const wchar_t* line = GetCommandLineW();
    bool quoted = false;
    // The program name: up to the first blank outside quotes.
    while (*line && (quoted || (*line != L' ' && *line != L'\t'))) {
        if (*line == L'"') quoted = !quoted;
        ++line;
    }
    // Windows puts one blank between the program and its arguments; what
    // follows it is the host's.
    if (*line == L' ' || *line == L'\t') ++line;
    return narrowUtf8(line);
}

std::uint64_t freshSeed() {
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    return static_cast<std::uint64_t>(counter.QuadPart) ^
           (static_cast<std::uint64_t>(GetCurrentProcessId()) << 32);
}

// The core and the platform under it.
struct Runtime {
    Runtime()
        : app(Ports{clock, sound, store, desktop}, appConfigFor(desktop, freshSeed())),
          loop(app, clock) {}
    WinClock clock;
    WinSound sound;
    RegistryStore store;
    WinDesktop desktop;
    App app;
    RunLoop loop;
};

class WinRunModes final : public RunModes {
public:
    explicit WinRunModes(WinDesktop& desktop) : desktop_(desktop) {}

    int showOptions() override {
        Runtime rt;
        EmbeddedPictures pictures;
        FontCache fonts;
        OptionsWindow window(rt.app, rt.loop, pictures, fonts, rt.desktop.pixelMapping());
        forms::Form& form = rt.app.options().form();
        rt.app.displays().route(form, [&window](bool beforeBlock) { window.present(beforeBlock); });
        rt.app.openOptions();
        if (!window.create()) return 1;
        logEvent("options shown");
        rt.loop.arm();
        const int rc = RunLoop::run(window.hwnd());
        rt.app.displays().route(form, nullptr);
        return rc;
    }

    int runFullScreen() override {
        Runtime rt;
        EmbeddedPictures pictures;
        FontCache fonts;
        const forms::PixelMapping& map = rt.desktop.pixelMapping();
        GameView window(rt.app, rt.loop, pictures, fonts, map);
        rt.app.displays().route(rt.app.window().form,
                         [&window](bool beforeBlock) { window.present(beforeBlock); });
        // The load: settings, password setting, running flag, cursor, first
        // game, colours. Then the window covers the place the core chose.
        rt.app.startFullScreen();
        const forms::Rect& place = rt.app.windowPlace();
        if (!window.create(map.x(place.left), map.y(place.top), map.x(place.right) - map.x(place.left),
                           map.y(place.bottom) - map.y(place.top))) {
            rt.app.unloadWindow();
            return 1;
        }
        HWND hwnd = window.hwnd();
        rt.desktop.passwordOwner = hwnd;
        // The check is modal to the game window, as a password dialog owned
        // by it would make it: no click or key reaches the game meanwhile.
        rt.desktop.onPasswordCheck = [hwnd](bool checking) {
            EnableWindow(hwnd, checking ? FALSE : TRUE);
            if (!checking) SetForegroundWindow(hwnd);
        };
        ShowWindow(hwnd, SW_SHOW);
        SetWindowPos(hwnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetForegroundWindow(hwnd);
        SetFocus(hwnd);
        window.onDestroyed = [&rt] {
            // The system closed the window: the run ends as input ends it,
            // with the cursor and the running flag restored.
            rt.app.unloadWindow();
            PostQuitMessage(0);
        };
        logEvent("full screen shown");
        rt.loop.arm();
        return RunLoop::run();
    }

    int runPreview(std::int32_t parentWindow) override {
        HWND parent = reinterpret_cast<HWND>(static_cast<std::intptr_t>(parentWindow));
        if (!IsWindow(parent)) {
            desktop_.refuse(
                noWindowRefusal(static_cast<std::uint32_t>(parentWindow), RunKind::Preview));
            return 2;
        }
        Runtime rt;
        EmbeddedPictures pictures;
        FontCache fonts;
        const forms::PixelMapping& map = rt.desktop.pixelMapping();
        RECT client{};
        GetClientRect(parent, &client);
        GameView window(rt.app, rt.loop, pictures, fonts, map);
        rt.app.displays().route(rt.app.window().form,
                         [&window](bool beforeBlock) { window.present(beforeBlock); });
        rt.app.startPreview(map.twipsX(client.right), map.twipsY(client.bottom));
        if (!window.create(0, 0, std::max<LONG>(1, client.right), std::max<LONG>(1, client.bottom)))
            return 1;
        HWND hwnd = window.hwnd();
        // Into the host's window: a child of it, owned by it, its size.
        // (WS_POPUP goes: a child cannot be a pop-up as well.)
        const LONG style = GetWindowLongA(hwnd, GWL_STYLE);
        SetWindowLongA(hwnd, GWL_STYLE, (style & ~static_cast<LONG>(WS_POPUP)) | WS_CHILD);
        SetParent(hwnd, parent);
        SetWindowLongPtrA(hwnd, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(parent));
        SetWindowPos(hwnd, nullptr, 0, 0, client.right, client.bottom,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        // The preview lasts as long as the host's window.
        window.onDestroyed = [] { PostQuitMessage(0); };
        logEvent("preview shown in window " + std::to_string(parentWindow));
        rt.loop.arm();
        return RunLoop::run();
    }

private:
    WinDesktop& desktop_;
};

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // Before anything loads a library by name.
    restrictLibrarySearchToSystemFolder();
    CommandLine commandLine;
    commandLine.raw = rawArguments();
    WinDesktop desktop;
    WinRunModes modes(desktop);
    return startUp(commandLine, desktop, modes);
}
