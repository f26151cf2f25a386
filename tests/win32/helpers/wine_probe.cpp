// wine_probe: drives and inspects windows through the window API, for the
// saver's tests under Wine (Wine does not draw another process's child
// window, so parenting is checked here rather than on screen).
//
//   wine_probe wait-window CAPTION MS       the window's handle, once it exists
//   wine_probe wait-gone CAPTION MS         returns once no such window exists
//   wine_probe window-info CAPTION          rect, topmost flag, visibility, and
//                                           whether the shell gives it a
//                                           task-bar button
//   wine_probe box CAPTION MS               a message box's texts, then OK
//   wine_probe run MS EXE RAW               runs EXE with exactly RAW after
//                                           its name; prints the exit code
//   wine_probe preview EXE MS               hosts EXE /p in a window of its own,
//                                           checks the child, closes the host
//   wine_probe hold CAPTION MS              shows a window so captioned for MS ms
//   wine_probe pixel X Y                    the screen's colour there, RRGGBB
//   wine_probe screenshot FILE.bmp          the whole screen as a bitmap file
//   wine_probe key CAPTION                  a key press to that window
//   wine_probe close CAPTION                asks that window to close (WM_CLOSE)
//   wine_probe mouse CAPTION X Y            moves the mouse there, over that window
//   wine_probe press CAPTION X Y            a left click there
//   wine_probe click CAPTION TEXT           presses the button captioned TEXT
//   wine_probe select CAPTION N ITEM        selects ITEM in the Nth list
//   wine_probe type CAPTION N TEXT          types TEXT into the Nth list
//   wine_probe list-text CAPTION N          the Nth list's text
//   wine_probe state CAPTION TEXT           "shown S enabled E" of the control
//                                           captioned TEXT (1 or 0 each)
//   wine_probe short-path PATH              PATH's short (8.3) form
//   wine_probe manifest EXE                 EXE's application manifest
//
// Exit status 0 when what was asked held, 1 otherwise.
#include <windows.h>

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::wstring widen(const char* s) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, s, -1, nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n > 0 ? n : 1), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s, -1, w.data(), n);
    w.resize(wcslen(w.c_str()));
    return w;
}

std::string narrow(const std::wstring& w) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, w.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string s(static_cast<std::size_t>(n > 0 ? n : 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.c_str(), -1, s.data(), n, nullptr, nullptr);
    s.resize(strlen(s.c_str()));
    return s;
}

std::wstring textOf(HWND h) {
    wchar_t buf[2048] = {};
    // Works across processes for any window.
    SendMessageTimeoutW(h, WM_GETTEXT, 2048, reinterpret_cast<LPARAM>(buf), SMTO_ABORTIFHUNG,
                        2000, nullptr);
    return buf;
}

HWND waitWindow(const std::wstring& caption, DWORD ms, const wchar_t* cls = nullptr) {
    const ULONGLONG until = GetTickCount64() + ms;
    for (;;) {
        if (HWND h = FindWindowW(cls, caption.c_str())) return h;
        if (GetTickCount64() > until) return nullptr;
        Sleep(50);
    }
}

std::vector<HWND> children(HWND parent, const wchar_t* cls) {
    std::vector<HWND> out;
    for (HWND c = FindWindowExW(parent, nullptr, cls, nullptr); c;
         c = FindWindowExW(parent, c, cls, nullptr))
        out.push_back(c);
    return out;
}

HWND listOf(HWND dialog, int n) {
    const auto lists = children(dialog, L"ComboBox");
    if (n < 0 || n >= static_cast<int>(lists.size())) return nullptr;
    return lists[static_cast<std::size_t>(n)];
}

int fail(const char* what) {
    std::printf("FAIL: %s\n", what);
    return 1;
}

int cmdWaitWindow(const std::wstring& caption, DWORD ms) {
    HWND h = waitWindow(caption, ms);
    if (!h) return fail("no such window");
    std::printf("%llu\n", static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(h)));
    return 0;
}

int cmdWaitGone(const std::wstring& caption, DWORD ms) {
    const ULONGLONG until = GetTickCount64() + ms;
    while (FindWindowW(nullptr, caption.c_str())) {
        if (GetTickCount64() > until) return fail("the window is still there");
        Sleep(50);
    }
    return 0;
}

int cmdWindowInfo(const std::wstring& caption) {
    HWND h = FindWindowW(nullptr, caption.c_str());
    if (!h) return fail("no such window");
    RECT r;
    GetWindowRect(h, &r);
    const LONG ex = GetWindowLongW(h, GWL_EXSTYLE);
    // The shell's rule: a top-level window gets a task-bar button (and an
    // Alt+Tab entry) when it asks for one, or when it has no owner and is no
    // tool window.
    const bool button = (ex & WS_EX_APPWINDOW) ||
                        (!GetWindow(h, GW_OWNER) && !(ex & WS_EX_TOOLWINDOW));
    std::printf("rect %ld %ld %ld %ld\ntopmost %d\nvisible %d\ntaskbar-button %d\n", r.left, r.top,
                r.right - r.left, r.bottom - r.top, (ex & WS_EX_TOPMOST) ? 1 : 0,
                IsWindowVisible(h) ? 1 : 0, button ? 1 : 0);
    return 0;
}

int cmdBox(const std::wstring& caption, DWORD ms) {
    HWND box = waitWindow(caption, ms, L"#32770");
    if (!box) return fail("no message box");
    bool icon = false;
    for (HWND c = GetWindow(box, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        wchar_t cls[64] = {};
        GetClassNameW(c, cls, 64);
        const std::wstring text = textOf(c);
        if (lstrcmpiW(cls, L"Static") == 0 && (GetWindowLongW(c, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
            icon = true;
        else if (!text.empty())
            std::printf("%s: %s\n", lstrcmpiW(cls, L"Button") == 0 ? "button" : "text",
                        narrow(text).c_str());
    }
    std::printf("icon %d\n", icon ? 1 : 0);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    return 0;
}

int cmdRun(DWORD ms, const std::wstring& exe, const std::wstring& raw) {
    std::wstring line = L"\"" + exe + L"\" " + raw;
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                        &pi))
        return fail("cannot start");
    const DWORD waited = WaitForSingleObject(pi.hProcess, ms);
    if (waited != WAIT_OBJECT_0) {
        TerminateProcess(pi.hProcess, 99);
        return fail("still running");
    }
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    std::printf("exit %lu\n", code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return 0;
}

LRESULT CALLBACK hostProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    return DefWindowProcW(h, m, w, l);
}

int cmdPreview(const std::wstring& exe, DWORD ms) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = hostProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ProbePreviewHost";
    RegisterClassW(&wc);
    RECT want{0, 0, 152, 112};
    AdjustWindowRect(&want, WS_OVERLAPPEDWINDOW, FALSE);
    HWND host = CreateWindowW(L"ProbePreviewHost", L"Preview host", WS_OVERLAPPEDWINDOW, 10, 10,
                              want.right - want.left, want.bottom - want.top, nullptr, nullptr,
                              wc.hInstance, nullptr);
    ShowWindow(host, SW_SHOWNOACTIVATE);
    const std::wstring raw =
        L"/p " + std::to_wstring(static_cast<unsigned long long>(reinterpret_cast<UINT_PTR>(host)));
    std::wstring line = L"\"" + exe + L"\" " + raw;
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                        &pi))
        return fail("cannot start");
    // Wait for the saver's window to become the host's child, pumping the
    // host's messages meanwhile.
    HWND child = nullptr;
    const ULONGLONG until = GetTickCount64() + ms;
    while (!child && GetTickCount64() < until) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        child = FindWindowExW(host, nullptr, L"SnakesLaddersGame", nullptr);
        if (!child) MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    }
    int rc = 0;
    if (!child) {
        rc = fail("no child window in the host");
    } else {
        // Let the preview finish placing itself.
        const ULONGLONG settle = GetTickCount64() + ms;
        RECT hc{}, cc{};
        GetClientRect(host, &hc);
        for (;;) {
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
            GetClientRect(child, &cc);
            if ((IsWindowVisible(child) && cc.right == hc.right && cc.bottom == hc.bottom) ||
                GetTickCount64() > settle)
                break;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        }
        DWORD pid = 0;
        GetWindowThreadProcessId(child, &pid);
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        std::printf("parent %d\nchild-style %d\nsize %ld %ld of %ld %ld\nvisible %d\nsame-process %d\n",
                    GetParent(child) == host ? 1 : 0, (style & WS_CHILD) ? 1 : 0, cc.right,
                    cc.bottom, hc.right, hc.bottom, IsWindowVisible(child) ? 1 : 0,
                    pid == pi.dwProcessId ? 1 : 0);
    }
    // The host goes; the preview must end with it.
    DestroyWindow(host);
    const DWORD waited = WaitForSingleObject(pi.hProcess, ms);
    if (waited != WAIT_OBJECT_0) {
        TerminateProcess(pi.hProcess, 99);
        rc = fail("the preview outlived its host");
    } else {
        DWORD code = 0;
        GetExitCodeProcess(pi.hProcess, &code);
        std::printf("exit %lu\n", code);
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return rc;
}

int cmdHold(const std::wstring& caption, DWORD ms) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = hostProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ProbeHeldWindow";
    RegisterClassW(&wc);
    HWND h = CreateWindowW(L"ProbeHeldWindow", caption.c_str(), WS_OVERLAPPED, 0, 0, 50, 50,
                           nullptr, nullptr, wc.hInstance, nullptr);
    if (!h) return fail("cannot make the window");
    std::printf("held\n");
    std::fflush(stdout);
    const ULONGLONG until = GetTickCount64() + ms;
    while (GetTickCount64() < until) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    }
    DestroyWindow(h);
    return 0;
}

int cmdPixel(int x, int y) {
    HDC screen = GetDC(nullptr);
    const COLORREF c = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    std::printf("%02X%02X%02X\n", GetRValue(c), GetGValue(c), GetBValue(c));
    return 0;
}

int cmdScreenshot(const std::wstring& file) {
    const int w = GetSystemMetrics(SM_CXVIRTUALSCREEN), h = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = h;  // bottom-up, as a file keeps it
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, bmp);
    BitBlt(mem, 0, 0, w, h, screen, GetSystemMetrics(SM_XVIRTUALSCREEN),
           GetSystemMetrics(SM_YVIRTUALSCREEN), SRCCOPY);
    GdiFlush();
    BITMAPFILEHEADER fh{};
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof(fh) + sizeof(BITMAPINFOHEADER);
    fh.bfSize = fh.bfOffBits + static_cast<DWORD>(w * h * 4);
    HANDLE f = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    bool ok = f != INVALID_HANDLE_VALUE;
    if (ok) {
        DWORD written = 0;
        WriteFile(f, &fh, sizeof(fh), &written, nullptr);
        WriteFile(f, &bi.bmiHeader, sizeof(BITMAPINFOHEADER), &written, nullptr);
        WriteFile(f, bits, static_cast<DWORD>(w * h * 4), &written, nullptr);
        CloseHandle(f);
    }
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
    return ok ? 0 : fail("cannot write the file");
}

void sendKey(WORD vk) {
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_KEYBOARD;
    in[0].ki.wVk = in[1].ki.wVk = vk;
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
}

int cmdKey(const std::wstring& caption) {
    HWND h = FindWindowW(nullptr, caption.c_str());
    if (!h) return fail("no such window");
    SetForegroundWindow(h);
    sendKey(VK_SPACE);
    return 0;
}

void mouseInput(int x, int y, DWORD buttons) {
    INPUT in{};
    in.type = INPUT_MOUSE;
    // Absolute places run from 0 to 65535 over the primary screen.
    in.mi.dx = static_cast<LONG>((x * 65535LL) / std::max(1, GetSystemMetrics(SM_CXSCREEN) - 1));
    in.mi.dy = static_cast<LONG>((y * 65535LL) / std::max(1, GetSystemMetrics(SM_CYSCREEN) - 1));
    in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons;
    SendInput(1, &in, sizeof(INPUT));
}

int cmdMouse(const std::wstring& caption, int x, int y, bool click) {
    HWND h = FindWindowW(nullptr, caption.c_str());
    if (!h) return fail("no such window");
    SetForegroundWindow(h);
    mouseInput(x, y, 0);
    if (click) {
        mouseInput(x, y, MOUSEEVENTF_LEFTDOWN);
        mouseInput(x, y, MOUSEEVENTF_LEFTUP);
    }
    return 0;
}

HWND childWithText(HWND parent, const std::wstring& text) {
    for (HWND c = GetWindow(parent, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        if (textOf(c) == text) return c;
    return nullptr;
}

int cmdClick(const std::wstring& caption, const std::wstring& text) {
    HWND dialog = FindWindowW(nullptr, caption.c_str());
    if (!dialog) return fail("no such window");
    HWND button = childWithText(dialog, text);
    if (!button) return fail("no such button");
    // Posted, so a button that opens a modal window does not hold us.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
    return 0;
}

int cmdSelect(const std::wstring& caption, int n, const std::wstring& item) {
    HWND dialog = FindWindowW(nullptr, caption.c_str());
    HWND list = dialog ? listOf(dialog, n) : nullptr;
    if (!list) return fail("no such list");
    const LRESULT count = SendMessageW(list, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        wchar_t buf[256] = {};
        if (SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0) >= 255) continue;
        SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buf));
        if (item == buf) {
            SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
            SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(list));
            return 0;
        }
    }
    return fail("no such item");
}

int cmdType(const std::wstring& caption, int n, const std::wstring& text) {
    HWND dialog = FindWindowW(nullptr, caption.c_str());
    HWND list = dialog ? listOf(dialog, n) : nullptr;
    if (!list) return fail("no such list");
    HWND edit = FindWindowExW(list, nullptr, L"Edit", nullptr);
    if (!edit) return fail("the list takes no typing");
    // The text goes into the edit, and the dialog hears of it as it does
    // of typing.
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_EDITCHANGE),
                 reinterpret_cast<LPARAM>(list));
    return 0;
}

int cmdListText(const std::wstring& caption, int n) {
    HWND dialog = FindWindowW(nullptr, caption.c_str());
    HWND list = dialog ? listOf(dialog, n) : nullptr;
    if (!list) return fail("no such list");
    std::printf("[%s]\n", narrow(textOf(list)).c_str());
    return 0;
}

int cmdState(const std::wstring& caption, const std::wstring& text) {
    HWND dialog = FindWindowW(nullptr, caption.c_str());
    if (!dialog) return fail("no such window");
    HWND control = childWithText(dialog, text);
    if (!control) return fail("no such control");
    std::printf("shown %d enabled %d\n", IsWindowVisible(control) ? 1 : 0,
                IsWindowEnabled(control) ? 1 : 0);
    return 0;
}

int cmdShortPath(const std::wstring& path) {
    wchar_t buf[MAX_PATH] = {};
    const DWORD n = GetShortPathNameW(path.c_str(), buf, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return fail("no short name");
    std::printf("%s\n", narrow(buf).c_str());
    return 0;
}

int cmdManifest(const std::wstring& exe) {
    HMODULE m = LoadLibraryExW(exe.c_str(), nullptr,
                               LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!m) return fail("cannot open the file");
    int rc = 0;
    HRSRC r = FindResourceW(m, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
    HGLOBAL g = r ? LoadResource(m, r) : nullptr;
    const void* bytes = g ? LockResource(g) : nullptr;
    if (bytes)
        std::fwrite(bytes, 1, SizeofResource(m, r), stdout);
    else
        rc = fail("no manifest");
    FreeLibrary(m);
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return fail("no command");
    const std::string cmd = argv[1];
    auto arg = [&](int i) { return i < argc ? widen(argv[i]) : std::wstring(); };
    auto num = [&](int i) { return i < argc ? std::atoi(argv[i]) : 0; };
    int rc = 1;
    if (cmd == "wait-window") rc = cmdWaitWindow(arg(2), static_cast<DWORD>(num(3)));
    else if (cmd == "wait-gone") rc = cmdWaitGone(arg(2), static_cast<DWORD>(num(3)));
    else if (cmd == "window-info") rc = cmdWindowInfo(arg(2));
    else if (cmd == "box") rc = cmdBox(arg(2), static_cast<DWORD>(num(3)));
    else if (cmd == "run") rc = cmdRun(static_cast<DWORD>(num(2)), arg(3), arg(4));
    else if (cmd == "preview") rc = cmdPreview(arg(2), static_cast<DWORD>(num(3)));
    else if (cmd == "hold") rc = cmdHold(arg(2), static_cast<DWORD>(num(3)));
    else if (cmd == "pixel") rc = cmdPixel(num(2), num(3));
    else if (cmd == "screenshot") rc = cmdScreenshot(arg(2));
    else if (cmd == "key") rc = cmdKey(arg(2));
    else if (cmd == "close") {
        HWND h = FindWindowW(nullptr, arg(2).c_str());
        rc = h && PostMessageW(h, WM_CLOSE, 0, 0) ? 0 : fail("no such window");
    }
    else if (cmd == "mouse") rc = cmdMouse(arg(2), num(3), num(4), false);
    else if (cmd == "press") rc = cmdMouse(arg(2), num(3), num(4), true);
    else if (cmd == "click") rc = cmdClick(arg(2), arg(3));
    else if (cmd == "select") rc = cmdSelect(arg(2), num(3), arg(4));
    else if (cmd == "type") rc = cmdType(arg(2), num(3), arg(4));
    else if (cmd == "list-text") rc = cmdListText(arg(2), num(3));
    else if (cmd == "state") rc = cmdState(arg(2), arg(3));
    else if (cmd == "short-path") rc = cmdShortPath(arg(2));
    else if (cmd == "manifest") rc = cmdManifest(arg(2));
    else rc = fail("unknown command");
    std::fflush(stdout);
    return rc;
}
