#include <gtest/gtest.h>

#include "host/start_up.h"
#include "sim_fixture.h"

namespace snakes {
namespace {

TEST(StartUp, SwitchTable) {
    struct Case {
        const char* line;
        RunMode mode;
        std::optional<std::int32_t> window;
    };
    const Case cases[] = {
        {"/s", RunMode::FullScreen, {}},
        {"-S", RunMode::FullScreen, {}},
        {"/save", RunMode::FullScreen, {}},
        {"   /s  ", RunMode::FullScreen, {}},
        {"S", RunMode::Options, {}},
        {"/", RunMode::Options, {}},
        {"", RunMode::Options, {}},
        {"/c:1234", RunMode::Options, 1234},
        {"/p 1234", RunMode::Preview, 1234},
        {"/P:1234", RunMode::Preview, 1234},
        {"/l 1234", RunMode::Preview, 1234},
        {"/a 1234", RunMode::ChangePassword, 1234},
        {"/p", RunMode::Preview, {}},
        {"/p 99999999999", RunMode::Preview, {}},
        {"/p 2147483647", RunMode::Preview, 2147483647},
        {"/x", RunMode::Unknown, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        StartRequest r = parseStartRequest(c.line);
        EXPECT_EQ(r.mode, c.mode);
        EXPECT_EQ(r.window, c.window);
    }
    EXPECT_EQ(unknownSwitchMessage(" /x "), "Unknown command-line arguments: [ /x ]");
}

TEST(StartUp, TrailingNumber) {
    EXPECT_EQ(trailingNumber("1234"), 1234);
    EXPECT_EQ(trailingNumber(" abc 0042 "), 42);
    EXPECT_EQ(trailingNumber("x-5"), 5);
    EXPECT_EQ(trailingNumber("abc"), std::nullopt);
    EXPECT_EQ(trailingNumber("2147483648"), std::nullopt);
}

// The full-screen run ends on input only after the grace, and with the
// password on only after a passed check.
struct ExitCase {
    const char* what;
    std::optional<std::string> passwordSetting;
    bool passes;
    std::int64_t atMs;  // time of the input after the load
    bool ends;
    int checks;
};

TEST(ExitOnInput, GraceAndPassword) {
    const ExitCase cases[] = {
        {"inside the grace", std::nullopt, false, 400, false, 0},
        {"after the grace", std::nullopt, false, 600, true, 0},
        {"setting 0", std::string("0"), false, 600, true, 0},
        {"setting 000 (a stored number 0)", std::string("000"), false, 600, true, 0},
        {"setting Not Found", std::string("Not Found"), false, 600, true, 0},
        {"setting 1, check passes", std::string("1"), true, 600, true, 1},
        {"setting 001, check fails", std::string("001"), false, 600, false, 1},
        {"setting with blanks", std::string("  7xyz"), false, 600, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto sim = testing::makeSim();
        sim->desktop().password = c.passwordSetting;
        sim->desktop().passwordPasses = c.passes;
        sim->load();
        sim->clock().advanceTo(c.atMs);
        sim->app().endOnInput();
        EXPECT_EQ(sim->desktop().ended, c.ends);
        EXPECT_EQ(sim->desktop().passwordChecks, c.checks);
        EXPECT_EQ(sim->desktop().cursorShown, c.ends);
        EXPECT_EQ(sim->desktop().saverRunning, !c.ends);
    }
}

TEST(ExitOnInput, AFailedCheckGivesANewGraceAndThePreviewNeverEnds) {
    auto sim = testing::makeSim();
    sim->desktop().password = "1";
    sim->load();
    sim->clock().advanceTo(1000);
    sim->app().endOnInput();
    EXPECT_EQ(sim->desktop().passwordChecks, 1);
    sim->clock().advanceTo(1400);
    sim->app().endOnInput();
    EXPECT_EQ(sim->desktop().passwordChecks, 1);
    sim->desktop().passwordPasses = true;
    sim->clock().advanceTo(1600);
    sim->app().endOnInput();
    EXPECT_TRUE(sim->desktop().ended);

    auto preview = testing::makeSim({}, 1, true);
    preview->load();
    preview->clock().advanceTo(5000);
    preview->app().endOnInput();
    EXPECT_FALSE(preview->desktop().ended);
    EXPECT_TRUE(preview->desktop().cursorShown);
}

TEST(ExitOnInput, JustAfterMidnightTheGraceDoesNotHold) {
    sim::SimOptions o;
    o.startOfDay = 86400 - 0.2;
    sim::Simulation sim(o);
    sim.load();
    sim.clock().advanceTo(300);  // the clock now reads 0.1 s
    sim.app().endOnInput();
    EXPECT_TRUE(sim.desktop().ended);
}

TEST(ExitOnInput, MoveRule) {
    auto sim = testing::makeSim();
    sim->load();
    sim->clock().advanceTo(2000);
    App& app = sim->app();
    app.moveRule(app.formMouse(), 100, 100);  // first event: records
    app.moveRule(app.formMouse(), 101, 99);   // one twip: jitter, new reference
    app.moveRule(app.boardMouse(), 500, 500); // the frame's handler starts afresh
    EXPECT_FALSE(sim->desktop().ended);
    app.moveRule(app.formMouse(), 103, 99);   // two twips
    EXPECT_TRUE(sim->desktop().ended);
}

}  // namespace
}  // namespace snakes

namespace snakes {
namespace {

// Input goes to the control under the pointer: the board and the window end
// the run, shapes let it through, labels and panels without a handler
// swallow it, and an enabled roll label rolls.
TEST(ExitOnInput, PointerRouting) {
    struct Case {
        const char* what;
        App::Pointer event;
        forms::Twips x, y;  // in the window
        bool ends;
        bool rolls;
    };
    // The board frame lies at 1680, 1260 on a 1024 x 768 screen.
    const Case cases[] = {
        {"click on the window outside the board", App::Pointer::Click, 100, 100, true, false},
        {"press on a square (a shape): the board frame takes it", App::Pointer::Down, 1680 + 400, 1260 + 7850, true, false},
        {"click on a square number (a label)", App::Pointer::Click, 1680 + 360 + 300, 1260 + 7800 + 300, false, false},
        {"click on the portrait panel", App::Pointer::Click, 1680 + 9400, 1260 + 100, false, false},
        {"click on Tomarik's enabled roll label", App::Pointer::Click, 1680 + 9400, 1260 + 7700, false, true},
        {"click on Quenora's disabled roll label", App::Pointer::Click, 1680 + 10600, 1260 + 7700, false, false},
        {"double click on the board", App::Pointer::DoubleClick, 1680 + 8800, 1260 + 100, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto sim = testing::makeSim();
        sim->load();
        sim->clock().advanceTo(600);
        sim->app().pointer(c.event, c.x, c.y);
        EXPECT_EQ(sim->desktop().ended, c.ends);
        EXPECT_EQ(!sim->app().window().diceLabel->caption().empty(), c.rolls);
    }
}

TEST(ExitOnInput, MovesOverTheWindowAndTheBoardKeepTheirOwnReference) {
    auto sim = testing::makeSim();
    sim->load();
    sim->clock().advanceTo(600);
    App& app = sim->app();
    app.pointer(App::Pointer::Move, 100, 100);              // window: records
    app.pointer(App::Pointer::Move, 1680 + 8800, 1260 + 100);  // onto the board: records
    EXPECT_FALSE(sim->desktop().ended);
    app.pointer(App::Pointer::Move, 1680 + 8803, 1260 + 100);
    EXPECT_TRUE(sim->desktop().ended);

    auto other = testing::makeSim();
    other->load();
    other->clock().advanceTo(600);
    other->app().keyDown(65);
    EXPECT_TRUE(other->desktop().ended);
}

}  // namespace
}  // namespace snakes

namespace snakes {
namespace {

TEST(StartUp, ScreenSaverDaemonRequests) {
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> env;
        bool hosted;
        bool root;
        std::uint32_t window;
        bool error;
    };
    const Case cases[] = {
        {{"/s"}, std::nullopt, false, false, 0, false},
        {{}, std::nullopt, false, false, 0, false},
        {{"--root"}, std::nullopt, true, true, 0, false},
        {{"-root"}, std::string("123"), true, true, 0, false},
        {{"--window-id", "4711"}, std::nullopt, true, false, 4711, false},
        {{"-window-id", "0x1a00005"}, std::nullopt, true, false, 0x1a00005, false},
        {{"--window-id"}, std::nullopt, true, false, 0, true},
        {{"--window-id", "abc"}, std::nullopt, true, false, 0, true},
        {{}, std::string(" 0x2c00007 "), true, false, 0x2c00007, false},
        {{}, std::string("nope"), true, false, 0, true},
        {{}, std::string("0"), true, false, 0, true},
    };
    for (const auto& c : cases) {
        auto r = parseHostedRequest(c.args, c.env);
        ASSERT_EQ(r.has_value(), c.hosted);
        if (!r) continue;
        EXPECT_EQ(r->root, c.root);
        EXPECT_EQ(r->window, c.window);
        EXPECT_EQ(!r->error.empty(), c.error);
    }
}

}  // namespace
}  // namespace snakes
