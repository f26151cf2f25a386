#include "app/run_loop.h"

#include <algorithm>

#include "app/window_object.h"

namespace snakes::win32 {

namespace {
constexpr UINT_PTR kTimerId = 1;
constexpr wchar_t kClassName[] = L"SnakesLaddersRunLoop";

// Input, or a message sent or posted to this thread, waiting for it.
bool messageWaiting() {
    return HIWORD(GetQueueStatus(QS_INPUT | QS_POSTMESSAGE | QS_SENDMESSAGE)) != 0;
}
}  // namespace

RunLoop::RunLoop(forms::Schedule& schedule, const forms::TimerClock& clock)
    : schedule_(schedule), clock_(clock) {
    registerObjectClass<RunLoop>(kClassName);
    // A message-only window: it only receives the timer.
    CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                    GetModuleHandleW(nullptr), this);
}

RunLoop::~RunLoop() {
    if (hwnd_) DestroyWindow(hwnd_);
}

void RunLoop::arm() {
    if (!hwnd_) return;
    const auto due = schedule_.nextDueMs();
    if (!due) {
        KillTimer(hwnd_, kTimerId);
        return;
    }
    const std::int64_t wait = std::clamp<std::int64_t>(*due - clock_.nowMs(), USER_TIMER_MINIMUM,
                                                       24LL * 3600 * 1000);
    // Setting the same timer again replaces it.
    SetTimer(hwnd_, kTimerId, static_cast<UINT>(wait), nullptr);
}

void RunLoop::fire() {
    // A modal loop inside a tick (none today) must not run ticks inside it;
    // the tick's end arms the timer again.
    if (running_) {
        KillTimer(hwnd_, kTimerId);
        return;
    }
    running_ = true;
    // The core's batch at a time. Input waiting after a batch goes first:
    // the timer armed below comes after it, as timer messages come after
    // input. Otherwise the ticks still due run now, without the wait of a
    // timer armed for the past.
    while (schedule_.runDue(forms::kTicksBeforeInput) > 0 && !messageWaiting()) {
    }
    running_ = false;
    arm();
}

LRESULT RunLoop::handle(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_TIMER && wp == kTimerId) {
        // The timer is not killed here: the tick's end sets it again for the
        // next due time (which replaces it) or kills it, one request instead
        // of two.
        fire();
        return 0;
    }
    return DefWindowProcW(hwnd_, msg, wp, lp);
}

int RunLoop::run(HWND dialog) {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (dialog && IsWindow(dialog) && IsDialogMessageW(dialog, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

}  // namespace snakes::win32
