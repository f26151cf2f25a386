// snakes-sim at the edges of what it takes: game counts beyond its time
// limit, and settings that keep a run from ever starting a second game.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "sim/arguments.h"

namespace snakes::sim {
namespace {

TEST(SimLimits, GamesMustFitTheRunsTimeLimit) {
    struct Case {
        const char* games;
        bool accepted;
    };
    const Case cases[] = {
        {"1", true},
        {"106751991167", true},  // the most: 24 hours each still fit in 64 bits
        {"106751991168", false},
        {"9223372036854775807", false},
        {"9223372036854775808", false},
        {"-1", false},
        {"0", false},
        {"+5", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.games);
        const ParsedArguments r = parseArguments({"--games", c.games});
        EXPECT_EQ(r.line.has_value(), c.accepted) << r.error;
        if (!c.accepted) {
            EXPECT_NE(r.error.find("--games"), std::string::npos);
        }
    }
}

int runTool(const std::string& args, std::string& out) {
    const std::string cmd = std::string(SNAKES_SIM) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return -1;
    std::array<char, 4096> buf{};
    std::size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
    const int status = pclose(p);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SimLimits, AResultPanelThatStaysUpForDaysEndsTheRunCleanly) {
    // The panel never closes, so only the first game ends; the run stops at
    // its time limit of 24 hours per game asked for.
    std::string out;
    ASSERT_EQ(runTool("--set \"Result Time=3\" --games 2 --stats", out), 0) << out;
    EXPECT_NE(out.find("\"games\":1,"), std::string::npos) << out;
    EXPECT_NE(out.find("\"virtualSeconds\":172800,"), std::string::npos) << out;
}

TEST(SimLimits, TooManyGamesIsAnError) {
    std::string out;
    EXPECT_EQ(runTool("--games 106751991168", out), 2) << out;
}

}  // namespace
}  // namespace snakes::sim
