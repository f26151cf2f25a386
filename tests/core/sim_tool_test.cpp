// The snakes-sim tool as its users run it.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

struct Result {
    int status;
    std::string out;
};

Result run(const std::string& args) {
    std::string cmd = std::string(SNAKES_SIM) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    Result r{-1, {}};
    if (!p) return r;
    std::array<char, 4096> buf{};
    std::size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(SimTool, SameSeedSameTraceByteForByte) {
    Result a = run("--seed 7 --games 3 --set \"Result Time=2\" --set Walk=2 --trace -");
    Result b = run("--seed 7 --games 3 --set \"Result Time=2\" --set Walk=2 --trace -");
    Result c = run("--seed 8 --games 3 --set \"Result Time=2\" --set Walk=2 --trace -");
    ASSERT_EQ(a.status, 0) << a.out;
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out, c.out);
    EXPECT_EQ(a.out.rfind("{\"ev\":\"start\",\"game\":1,\"t\":0,\"players\":4,\"favourite\":4,"
                          "\"snakes\":true,\"ladders\":true,\"reversed\":false,"
                          "\"everyoneStarts\":true}\n",
                          0),
              0u);
    EXPECT_NE(a.out.find("{\"ev\":\"roll\",\"game\":1,\"t\":1000,\"done\":"), std::string::npos);
    EXPECT_NE(a.out.find("{\"ev\":\"end\",\"game\":3,"), std::string::npos);
}

// The hidden options dialog's ticks, batched or each on a wake-up of its
// own, give the same play, byte for byte, over a long run.
TEST(SimTool, HiddenDialogTicksBatchedOrEachPlayTheSame) {
    const std::string args = "--seed 11 --games 300 --set Winner=2 --set Creator=Ann --trace -";
    Result each = run(args + " --hidden-ticks each");
    Result batched = run(args + " --hidden-ticks batched");
    ASSERT_EQ(each.status, 0) << each.out.substr(0, 200);
    EXPECT_GT(std::count(each.out.begin(), each.out.end(), '\n'), 300 * 50);
    EXPECT_TRUE(each.out == batched.out) << "the traces differ";
    EXPECT_TRUE(run(args).out == batched.out) << "batched is not the default";
}

TEST(SimTool, StopsAfterVirtualSecondsAndReportsStats) {
    Result r = run("--seconds 30 --stats");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\"games\":0,"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"virtualSeconds\":30"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"rollsPerSecond\":"), std::string::npos);
}

TEST(SimTool, MalformedCommandLinesExitWithStatusTwo) {
    for (const char* args : {"--bogus", "--seed", "--seed x", "--games 0", "--seconds -1",
                             "--set Walk", "--set Nope=1", "--trace", "--screen 10",
                             "--hidden-ticks", "--hidden-ticks some",
                             // Line breaks in what is quoted back stay out of the one line.
                             "'--bogus\nx'", "--seed '1\n2'", "--set 'Nope\r\n=1'"}) {
        Result r = run(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << args << ": " << r.out;
    }
}

TEST(SimTool, AnyStoredTextIsAccepted) {
    Result r = run("--set \"Winner=nine\" --set \"Game_Type=\" --set \"Result Time=2\" --games 2 --stats");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\"games\":2,"), std::string::npos) << r.out;
}

}  // namespace
