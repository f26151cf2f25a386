#include "app/win_clock.h"

namespace snakes::win32 {

std::int64_t WinClock::nowMs() const { return static_cast<std::int64_t>(GetTickCount64()); }

double WinClock::secondsSinceMidnight() const {
    SYSTEMTIME t;
    GetLocalTime(&t);
    return t.wHour * 3600.0 + t.wMinute * 60.0 + t.wSecond + t.wMilliseconds / 1000.0;
}

void WinClock::pause(int ms) {
    if (ms > 0) Sleep(static_cast<DWORD>(ms));
}

}  // namespace snakes::win32
