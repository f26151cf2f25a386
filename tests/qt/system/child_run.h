// Runs a check that could block for ever in a child process, so that a hang
// fails the test instead of stalling the suite.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

namespace snakes::qt {

// True when check() returned true in a child process within the time; a
// child still running then is killed.
inline bool passesInTime(const std::function<bool()>& check,
                         std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) _exit(check() ? 0 : 1);
    const auto end = std::chrono::steady_clock::now() + limit;
    do {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < end);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return false;
}

}  // namespace snakes::qt
