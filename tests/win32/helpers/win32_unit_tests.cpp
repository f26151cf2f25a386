// Checks of the Windows front end's own pieces that need Windows (run under
// Wine by run_wine_tests.sh): the registry reading of the password setting,
// the settings store, text conversion, the twip mapping and the run loop. Prints one line
// per failed check and "unit checks passed" when all held.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/run_loop.h"
#include "app/win_clock.h"
#include "app/win_desktop.h"
#include "canvas/back_buffer.h"
#include "canvas/gdi_canvas.h"
#include "dialogs/about_window.h"
#include "dialogs/options_window.h"
#include "forms/form.h"
#include "host/app.h"
#include "scene/game_window.h"
#include "sound/win_sound.h"
#include "support/fake_schedule.h"
#include "system/registry.h"
#include "system/win_text.h"

using namespace snakes;
using namespace snakes::win32;

namespace {

int failures = 0;

void check(bool ok, const std::string& what) {
    if (!ok) {
        ++failures;
        std::printf("FAIL: %s\n", what.c_str());
    }
}

const char* const kKey = "Software\\SnakesLaddersUnitTest";

void setRaw(const char* name, DWORD type, const void* data, DWORD size) {
    HKEY k = nullptr;
    RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr);
    RegSetValueExA(k, name, 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(k);
}

void passwordSettingTexts() {
    RegDeleteTreeA(HKEY_CURRENT_USER, kKey);
    const DWORD one = 1, zero = 0, big = 123456;
    setRaw("dword1", REG_DWORD, &one, 4);
    setRaw("dword0", REG_DWORD, &zero, 4);
    setRaw("dwordBig", REG_DWORD, &big, 4);
    setRaw("text1", REG_SZ, "1", 2);
    setRaw("text0", REG_SZ, "0", 2);
    setRaw("empty", REG_SZ, "", 1);
    struct Case {
        const char* value;
        const char* want;
    } cases[] = {
        {"dword1", "001"},   {"dword0", "000"}, {"dwordBig", "123"}, {"text1", "1"},
        {"text0", "0"},      {"empty", ""},     {"absent", "Not Found"},
    };
    for (const Case& c : cases) {
        const std::string got = readRegistryValue(HKEY_CURRENT_USER, kKey, c.value);
        check(got == c.want, std::string("registry value ") + c.value + " read [" + got +
                                 "], not [" + c.want + "]");
    }
    check(readRegistryValue(HKEY_CURRENT_USER, "Software\\NoSuchKeyAtAll", "x") == "Not Found",
          "a missing key reads Not Found");
    RegDeleteTreeA(HKEY_CURRENT_USER, kKey);
}

void settingsStore() {
    RegistryStore store;
    const std::string app = "SnakesLaddersUnitTest";
    RegDeleteTreeA(HKEY_CURRENT_USER, ("Software\\" + app).c_str());
    check(store.get(app, "Settings", "Creator", "Korin Vey") == "Korin Vey",
          "an absent value gives the default");
    // Exactly what was typed comes back: blanks, case, characters beyond
    // the ANSI code page, an empty text.
    for (const std::string& text : {std::string("korin "), std::string(" Vey"),
                                   std::string("Zo\xC3\xAB \xE2\x98\x85"), std::string()}) {
        check(store.save(app, "Settings", "Creator", text), "saving [" + text + "]");
        check(store.get(app, "Settings", "Creator", "default") == text,
              "[" + text + "] read back as [" + store.get(app, "Settings", "Creator", "default") +
                  "]");
    }
    // The value is a REG_SZ under HKCU\Software\<app>\<section>.
    HKEY k = nullptr;
    DWORD type = 0;
    check(RegOpenKeyExA(HKEY_CURRENT_USER, ("Software\\" + app + "\\Settings").c_str(), 0,
                        KEY_READ, &k) == ERROR_SUCCESS &&
              RegQueryValueExA(k, "Creator", nullptr, &type, nullptr, nullptr) == ERROR_SUCCESS &&
              type == REG_SZ,
          "stored as REG_SZ where the settings live");
    if (k) RegCloseKey(k);
    // A value of another type is not ours: the default stands.
    const DWORD number = 7;
    HKEY s = nullptr;
    RegCreateKeyExA(HKEY_CURRENT_USER, ("Software\\" + app + "\\Settings").c_str(), 0, nullptr, 0,
                    KEY_ALL_ACCESS, nullptr, &s, nullptr);
    RegSetValueExA(s, "Walk", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), 4);
    RegCloseKey(s);
    check(store.get(app, "Settings", "Walk", "0") == "0", "a REG_DWORD setting reads as its default");
    RegDeleteTreeA(HKEY_CURRENT_USER, ("Software\\" + app).c_str());
}

void twipMapping() {
    struct Case {
        int dpi;
        forms::Twips left, right;  // an edge pair in twips
        int pxLeft, pxRight;
    } cases[] = {
        {96, 0, 855, 0, 57},     {96, 840, 1695, 56, 113},   // neighbouring squares share x = 56..57
        {144, 840, 1695, 84, 170}, {192, 840, 1695, 112, 226},
        {120, 15, 30, 1, 3},
    };
    for (const Case& c : cases) {
        const forms::PixelMapping map = forms::PixelMapping::forDpi(c.dpi, c.dpi);
        const RECT r = toRECT(map.rect({c.left, 0, c.right, 100}));
        check(r.left == c.pxLeft && r.right == c.pxRight,
              "at " + std::to_string(c.dpi) + " DPI " + std::to_string(c.left) + ".." +
                  std::to_string(c.right) + " twips map to " + std::to_string(r.left) + ".." +
                  std::to_string(r.right));
    }
    // Back to twips covers every pixel again.
    const forms::PixelMapping map = forms::PixelMapping::forDpi(144, 144);
    const forms::Rect t = map.twips(toPixelRect(RECT{84, 0, 170, 10}));
    const RECT again = toRECT(map.rect(t));
    check(again.left <= 84 && again.right >= 170, "pixels to twips and back cover the pixels");
    check(forms::PixelMapping::forDpi(0, -5).twipsPerPixelX() == 15, "an unusable density counts as 96 DPI");
}

// The six hatches: which pixels of a 32 x 32 red-on-white hatched square
// are red tells the pattern, whatever its phase.
void hatchedFills() {
    struct Case {
        forms::FillStyle fill;
        const char* name;
        bool rows, columns, up, down;  // lines along rows, columns, "/" and "\"
    } cases[] = {
        {forms::FillStyle::HorizontalLines, "horizontal", true, false, false, false},
        {forms::FillStyle::VerticalLines, "vertical", false, true, false, false},
        {forms::FillStyle::UpwardDiagonal, "upward", false, false, true, false},
        {forms::FillStyle::DownwardDiagonal, "downward", false, false, false, true},
        {forms::FillStyle::Cross, "cross", true, true, false, false},
        {forms::FillStyle::DiagonalCross, "diagonal cross", false, false, true, true},
    };
    EmbeddedPictures pictures(nullptr);
    FontCache fonts;
    for (const Case& c : cases) {
        forms::Form form("Test", 32 * 15, 32 * 15);
        form.root().setBackColour(forms::kWhite);
        forms::Control& shape = form.add(forms::ControlKind::Shape, "Shape1");
        shape.setSize(32 * 15, 32 * 15);
        shape.setBorderVisible(false);
        shape.setFillStyle(c.fill);
        shape.setFillColour(forms::rgb(255, 0, 0));
        BackBuffer buffer(pictures, fonts, forms::PixelMapping(15, 15));
        buffer.resize(form, 32, 32);
        bool red[32][32];
        int count = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const COLORREF p = GetPixel(buffer.dc(), x, y);
                red[y][x] = p == RGB(255, 0, 0);
                count += red[y][x];
                check(red[y][x] || p == RGB(255, 255, 255),
                      std::string(c.name) + ": a pixel neither red nor white");
            }
        check(count > 0 && count < 32 * 32, std::string(c.name) + ": no pattern");
        // A full row (column, diagonal) of red exists exactly when the
        // pattern has lines that way.
        auto fullLine = [&](int dx, int dy) {
            for (int start = 0; start < 32; ++start) {
                bool all = true;
                for (int i = 0; i < 32 && all; ++i) {
                    int x = 0, y = 0;
                    if (dx == 1 && dy == 0) x = i, y = start;
                    if (dx == 0 && dy == 1) x = start, y = i;
                    if (dx == 1 && dy == -1) x = (start + i) % 32, y = 31 - i;  // "/"
                    if (dx == 1 && dy == 1) x = (start + i) % 32, y = i;        // "\"
                    all = red[y][x];
                }
                if (all) return true;
            }
            return false;
        };
        check(fullLine(1, 0) == c.rows, std::string(c.name) + ": rows");
        check(fullLine(0, 1) == c.columns, std::string(c.name) + ": columns");
        check(fullLine(1, -1) == c.up, std::string(c.name) + ": upward diagonals");
        check(fullLine(1, 1) == c.down, std::string(c.name) + ": downward diagonals");
    }
}

// A picture of a part of the game window (the board frame, at any pixel
// place) has exactly the pixels of that part in a picture of the whole
// window: shapes, hatches, lines and captions alike.
void partialPicture() {
    GameWindow window;
    forms::Form& form = window.form;
    window.fr1->move(1234, 987);
    for (forms::Control* token : window.tokens) {
        token->setVisible(true);
        token->move(token->left() + 700, token->top() - 2000);
    }
    window.diceLabel->setCaption("5");
    EmbeddedPictures pictures(nullptr);
    FontCache fonts;
    for (int dpi : {96, 144}) {
        const forms::PixelMapping map = forms::PixelMapping::forDpi(dpi, dpi);
        const int w = map.x(form.root().width()), h = map.y(form.root().height());
        BackBuffer whole(pictures, fonts, map);
        whole.resize(form, w, h);
        // The frame's place, and one that cuts through it at odd pixels.
        const RECT frame = toRECT(map.rect(window.fr1->bounds()));
        for (const RECT& place : {frame, RECT{frame.left + 101, frame.top + 37, frame.left + 333,
                                              frame.top + 261}}) {
            BackBuffer part(pictures, fonts, map);
            part.cover(form, place);
            int differing = 0;
            for (int y = place.top; y < place.bottom; ++y)
                for (int x = place.left; x < place.right; ++x)
                    differing += GetPixel(part.dc(), x - place.left, y - place.top) !=
                                 GetPixel(whole.dc(), x, y);
            check(differing == 0, std::to_string(differing) + " pixels of the part at " +
                                      std::to_string(place.left) + ", " +
                                      std::to_string(place.top) + " differ from the whole at " +
                                      std::to_string(dpi) + " DPI");
            // What changes later is painted into the part as into the whole.
            form.clearDirty();
            window.tokens[1]->move(window.tokens[1]->left() + 45, window.tokens[1]->top() + 30);
            const std::vector<forms::Rect> dirty(form.dirty().begin(), form.dirty().end());
            part.paintDirty(form, nullptr);
            for (const forms::Rect& r : dirty) form.invalidate(r);
            whole.paintDirty(form, nullptr);
            differing = 0;
            for (int y = place.top; y < place.bottom; ++y)
                for (int x = place.left; x < place.right; ++x)
                    differing += GetPixel(part.dc(), x - place.left, y - place.top) !=
                                 GetPixel(whole.dc(), x, y);
            check(differing == 0, std::to_string(differing) +
                                      " pixels differ after a token moved, at " +
                                      std::to_string(dpi) + " DPI");
        }
    }
}

// What a window is asked to repaint when its picture changed: all the dirty
// parts in one request, painted at once or when its messages next run, and
// its background erased first only where a part reaches past the picture.
struct PaintWatch {
    int erases = 0;
    int paints = 0;
    RECT painted{};
};

LRESULT CALLBACK paintWatchProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* watch = reinterpret_cast<PaintWatch*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (watch && msg == WM_ERASEBKGND) {
        ++watch->erases;
        return 1;
    }
    if (watch && msg == WM_PAINT) {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        ++watch->paints;
        UnionRect(&watch->painted, &watch->painted, &ps.rcPaint);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

void pumpMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

void repaintRequests() {
    GameWindow window;
    forms::Form& form = window.form;
    form.setVisible(true);
    for (forms::Control* token : window.tokens) token->setVisible(true);
    EmbeddedPictures pictures(nullptr);
    FontCache fonts;
    const forms::PixelMapping map = forms::PixelMapping::forDpi(96, 96);
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = &paintWatchProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"SnakesPaintWatch";
    RegisterClassExW(&wc);
    HWND hwnd = CreateWindowExW(WS_EX_TOOLWINDOW, wc.lpszClassName, L"", WS_POPUP, 0, 0,
                                map.x(form.root().width()), map.y(form.root().height()), nullptr,
                                nullptr, wc.hInstance, nullptr);
    check(hwnd != nullptr, "the watched window is made");
    if (!hwnd) return;
    PaintWatch watch;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&watch));
    ShowWindow(hwnd, SW_SHOWNOACTIVATE);
    UpdateWindow(hwnd);
    // The display's own exposures of the new window come and go first.
    for (int i = 0; i < 20; ++i) {
        pumpMessages();
        Sleep(20);
    }
    RECT client;
    GetClientRect(hwnd, &client);

    // Tokens on squares, well inside the board frame.
    const auto onSquare = [&](forms::Control& token, int square) {
        const forms::Rect place = window.squares[static_cast<std::size_t>(square - 1)]->bounds();
        token.move(place.left + 60, place.top + 60);
    };
    forms::Control& a = *window.tokens[0];
    forms::Control& b = *window.tokens[3];
    onSquare(a, 22);
    onSquare(b, 77);
    BackBuffer buffer(pictures, fonts, map);
    buffer.cover(form, toRECT(map.rect(window.fr1->bounds())));
    form.clearDirty();
    struct Case {
        const char* what;
        std::function<void()> change;
        bool now;
        bool erased;
    };
    const Case cases[] = {
        {"two tokens far apart move, painted at once",
         [&] {
             onSquare(a, 23);
             onSquare(b, 76);
         },
         true, false},
        {"a token moves, painted when messages run", [&] { onSquare(a, 24); }, false, false},
        {"a token moves and a part past the board frame changes",
         [&] {
             onSquare(a, 25);
             form.invalidate({0, 0, 1500, 100});
         },
         true, true},
    };
    for (const Case& c : cases) {
        watch = PaintWatch{};
        c.change();
        RECT wanted{};
        for (const forms::Rect& r : form.dirty()) {
            RECT px = toRECT(map.rect(r));
            InflateRect(&px, 1, 1);
            UnionRect(&wanted, &wanted, &px);
        }
        IntersectRect(&wanted, &wanted, &client);
        check(!IsRectEmpty(&wanted), std::string(c.what) + ": something changed");
        buffer.paintDirty(form, hwnd, BackBuffer::Erase::PastPicture, c.now);
        check(watch.paints == (c.now ? 1 : 0), std::string(c.what) + ": painted at once or not");
        pumpMessages();
        check(watch.paints == 1,
              std::string(c.what) + ": painted once, " + std::to_string(watch.paints) + " times");
        check(EqualRect(&watch.painted, &wanted) != 0,
              std::string(c.what) + ": the paint covers every dirty part");
        check((watch.erases > 0) == c.erased,
              std::string(c.what) + ": erased " + std::to_string(watch.erases) + " times");
    }
    DestroyWindow(hwnd);
}

// Rows and pixels of a colour inside a pixel rectangle of a picture.
struct Ink {
    int rows = 0;
    int pixels = 0;
};
Ink inkOf(HDC dc, const RECT& r, COLORREF colour) {
    Ink ink;
    for (int y = r.top; y < r.bottom; ++y) {
        int here = 0;
        for (int x = r.left; x < r.right; ++x) here += GetPixel(dc, x, y) == colour;
        ink.rows += here > 0;
        ink.pixels += here;
    }
    return ink;
}

// Captions come out at the size and weight the layout asks, where the
// classic bitmap face has no glyphs of that size or weight: the die's
// number (29.25 points) as tall as its font makes digits, and a bold heading
// of the result panel (13.5 points) bolder than the same caption in the
// regular weight. Read from pictures of the game window.
void captionsAtTheirSize() {
    EmbeddedPictures pictures(nullptr);
    FontCache fonts;
    for (int dpi : {96, 144}) {
        const forms::PixelMapping map = forms::PixelMapping::forDpi(dpi, dpi);
        GameWindow window;
        forms::Form& form = window.form;
        window.diceBox->setFillColour(forms::kWhite);
        window.diceLabel->setForeColour(forms::rgb(255, 0, 0));
        window.diceLabel->setCaption("8");
        window.frame1->setVisible(true);
        forms::Control& heading = form.get("frLabel2");
        auto picture = [&](BackBuffer& buffer) {
            buffer.resize(form, map.x(form.root().width()), map.y(form.root().height()));
        };
        BackBuffer bold(pictures, fonts, map);
        picture(bold);
        // A digit is about seven tenths of its font's pixel height.
        const int digit = inkOf(bold.dc(), toRECT(map.rect(window.diceLabel->screenBounds())), RGB(255, 0, 0)).rows;
        const int asked = fontPixels(window.diceLabel->font(), map);
        check(digit * 10 >= asked * 6, "at " + std::to_string(dpi) + " DPI the die's number is " +
                                           std::to_string(digit) + " pixels tall in a " +
                                           std::to_string(asked) + "-pixel font");
        const RECT headingPx = toRECT(map.rect(heading.screenBounds()));
        const int boldInk = inkOf(bold.dc(), headingPx, RGB(192, 192, 255)).pixels;
        forms::Font regularFont = heading.font();
        regularFont.bold = false;
        heading.setFont(regularFont);
        BackBuffer regular(pictures, fonts, map);
        picture(regular);
        const int regularInk = inkOf(regular.dc(), headingPx, RGB(192, 192, 255)).pixels;
        check(regularInk > 0 && boldInk * 10 >= regularInk * 12,
              "at " + std::to_string(dpi) + " DPI the bold heading has " + std::to_string(boldInk) +
                  " pixels of ink, the regular one " + std::to_string(regularInk));
    }
}

// Where a dialog shows the core's layout at a density: its client size, and
// each native control's place (a list's left, top and width: its height is
// the system's) and font size. Returns what differs, one line each.
std::string layoutDiffers(FormSurface& dialog, const forms::PixelMapping& map,
                          const std::string& what) {
    std::string out;
    const forms::Form& form = dialog.form();
    RECT client{};
    GetClientRect(dialog.hwnd(), &client);
    if (client.right != map.x(form.root().width()) || client.bottom != map.y(form.root().height()))
        out += what + ": client " + std::to_string(client.right) + "x" + std::to_string(client.bottom) + "\n";
    int natives = 0;
    for (const auto& owned : form.controls()) {
        HWND h = dialog.nativeFor(*owned);
        if (!h) continue;
        ++natives;
        RECT r{};
        GetWindowRect(h, &r);
        MapWindowPoints(nullptr, dialog.hwnd(), reinterpret_cast<POINT*>(&r), 2);
        const RECT want = toRECT(map.rect(owned->screenBounds()));
        const bool list = owned->kind() == forms::ControlKind::ComboBox;
        if (r.left != want.left || r.top != want.top || r.right != want.right ||
            (!list && r.bottom != want.bottom))
            out += what + ": " + owned->displayName() + " at " + std::to_string(r.left) + "," +
                   std::to_string(r.top) + "-" + std::to_string(r.right) + "," +
                   std::to_string(r.bottom) + "\n";
        LOGFONTW lf{};
        HFONT font = reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0));
        // Fitted fonts only ever shrink from the control's own size.
        if (!font || !GetObjectW(font, sizeof(lf), &lf) ||
            -lf.lfHeight > fontPixels(owned->font(), map) ||
            -lf.lfHeight * 3 < fontPixels(owned->font(), map) * 2)
            out += what + ": " + owned->displayName() + " font " + std::to_string(-lf.lfHeight) + "\n";
    }
    if (natives == 0) out += what + ": no native controls\n";
    return out;
}

// A dialog moved to a monitor of another scaling (WM_DPICHANGED) is laid out
// again at that density: the options dialog and the About box, from 96 to
// 144 DPI and back.
void dialogsFollowDensity() {
    WinClock clock;
    WinSound sound;
    RegistryStore store;
    WinDesktop desktop;
    App app(Ports{clock, sound, store, desktop}, appConfigFor(desktop, 1));
    RunLoop loop(app, clock);
    EmbeddedPictures pictures(nullptr);
    FontCache fonts;
    const forms::PixelMapping at96 = forms::PixelMapping::forDpi(96, 96), at144 = forms::PixelMapping::forDpi(144, 144);
    OptionsWindow options(app, loop, pictures, fonts, at96);
    app.openOptions();
    check(options.create(), "the options dialog opens");
    AboutBox box;
    AboutWindow about(box, pictures, fonts, at96);
    box.form().setVisible(true);
    check(about.createWindow(options.hwnd(), true), "the About box opens");
    struct Step {
        int dpi;
        const forms::PixelMapping& map;
    } steps[] = {{144, at144}, {96, at96}};
    for (const Step& step : steps) {
        for (FormSurface* d :
             {static_cast<FormSurface*>(&options), static_cast<FormSurface*>(&about)}) {
            RECT suggested{};
            GetWindowRect(d->hwnd(), &suggested);
            OffsetRect(&suggested, 7, 5);
            SendMessageW(d->hwnd(), WM_DPICHANGED, MAKEWPARAM(step.dpi, step.dpi),
                         reinterpret_cast<LPARAM>(&suggested));
            const std::string name = (d == &options ? "options at " : "About at ") + std::to_string(step.dpi);
            const std::string differs = layoutDiffers(*d, step.map, name);
            check(differs.empty(), differs);
            RECT now{};
            GetWindowRect(d->hwnd(), &now);
            check(now.left == suggested.left && now.top == suggested.top,
                  name + ": not where the system suggested");
        }
    }
    DestroyWindow(about.hwnd());
}

// The run loop delivers the core's batch of due ticks, then lets waiting
// input in before the next: three ticks long overdue and a key that came
// during the first go tick, key, tick, tick. With nothing waiting, overdue
// ticks run on the one wake-up, without a timer's wait for each.
using snakes::fakes::FakeSchedule;
using snakes::fakes::FakeTimerClock;

std::vector<std::string>* gKeys = nullptr;

LRESULT CALLBACK keyRecorder(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_KEYDOWN && gKeys) {
        gKeys->push_back("key");
        return 0;
    }
    return DefWindowProcW(h, msg, wp, lp);
}

// Pumps messages until done() holds or a while has passed; counts the
// timer messages dispatched.
int pumpUntil(const std::function<bool()>& done) {
    int timers = 0;
    const DWORD start = GetTickCount();
    MSG msg;
    while (!done() && GetTickCount() - start < 5000) {
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
            continue;
        }
        if (msg.message == WM_TIMER) ++timers;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return timers;
}

void runLoopBatches() {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = keyRecorder;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"SnakesLaddersKeyRecorder";
    RegisterClassExW(&wc);
    HWND input = CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                 wc.hInstance, nullptr);
    check(input != nullptr, "the input window opens");

    {
        FakeTimerClock clock;
        std::vector<std::string> log;
        gKeys = &log;
        FakeSchedule schedule(clock, log);
        RunLoop loop(schedule, clock);
        schedule.due = {0, 0, 0};
        clock.now = 1000;
        bool posted = false;
        schedule.onTick = [&] {
            if (posted) return;
            posted = true;
            PostMessageW(input, WM_KEYDOWN, VK_SPACE, 0);
        };
        loop.arm();
        pumpUntil([&] { return log.size() == 4; });
        check(log == std::vector<std::string>{"tick", "key", "tick", "tick"},
              "the run loop takes the key that came during a tick before the next tick");
        for (int allowed : schedule.batches)
            check(allowed == forms::kTicksBeforeInput, "the run loop runs the core's batch");
    }
    {
        FakeTimerClock clock;
        std::vector<std::string> log;
        FakeSchedule schedule(clock, log);
        RunLoop loop(schedule, clock);
        schedule.due = {0, 0, 0};
        clock.now = 1000;
        loop.arm();
        const int timers = pumpUntil([&] { return schedule.due.empty(); });
        check(schedule.due.empty() && timers == 1,
              "overdue ticks with nothing waiting run on one wake-up, not " + std::to_string(timers));
    }
    gKeys = nullptr;
    DestroyWindow(input);
}

void ansiText() {
    check(toAnsi("sound\\start.wav") == "sound\\start.wav", "plain text stays as it is in ANSI");
    check(narrowUtf8(widen("Zo\xC3\xAB")) == "Zo\xC3\xAB", "UTF-8 survives the round trip");
}

}  // namespace

int main() {
    // Each line as it comes: a check that brings the program down still
    // leaves the lines before it.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    passwordSettingTexts();
    settingsStore();
    twipMapping();
    hatchedFills();
    partialPicture();
    repaintRequests();
    captionsAtTheirSize();
    dialogsFollowDensity();
    runLoopBatches();
    ansiText();
    if (failures == 0) std::printf("unit checks passed\n");
    std::fflush(stdout);
    return failures == 0 ? 0 : 1;
}
