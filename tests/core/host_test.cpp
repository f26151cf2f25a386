#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "host/start_up.h"
#include "version.h"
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

TEST(StartUp, TerminalRequests) {
    using V = std::vector<std::string>;
    struct Case {
        V args;
        std::optional<TerminalRequest> asked;
    };
    const Case cases[] = {
        {{"--help"}, TerminalRequest::Help},
        {{"-help"}, TerminalRequest::Help},
        {{"--root", "--help"}, TerminalRequest::Help},
        {{"--version"}, TerminalRequest::Version},
        {{"--version", "--help"}, TerminalRequest::Help},
        // Everything else keeps its meaning: switches, hosts' options, the
        // error box for what is unknown.
        {{}, {}},
        {{"/s"}, {}},
        {{"-h"}, {}},
        {{"/help"}, {}},
        {{"--HELP"}, {}},
        {{"-version"}, {}},
        {{"--root"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        EXPECT_EQ(parseTerminalRequest(c.args), c.asked);
    }
    const std::string usage = usageText("snakes-ladders");
    for (const char* mode : {"/s", "/p ID", "/l ID", "/c", "/a ID", "--root", "--window-id ID"})
        EXPECT_NE(usage.find(mode), std::string::npos) << mode;
    EXPECT_EQ(usage.rfind("Usage: snakes-ladders ", 0), 0u);
    EXPECT_EQ(usage.back(), '\n');
    EXPECT_EQ(versionText("snakes-ladders"), std::string("snakes-ladders ") + kVersion + "\n");
}

TEST(StartUp, SoundFolderBesideTheProgramThenInTheInstallsData) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(::testing::TempDir()) / "sound-folder-choice";
    struct Case {
        bool beside, installed;
        const char* chosen;
    };
    const Case cases[] = {
        {true, true, "bin/sound"},
        {false, true, "share/snakes-ladders/sound"},
        {false, false, "bin/sound"},  // the one the options dialog says is missing
        {true, false, "bin/sound"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.beside << c.installed);
        fs::remove_all(root);
        fs::create_directories(root / "bin");
        if (c.beside) fs::create_directories(root / "bin/sound");
        if (c.installed) fs::create_directories(root / "share/snakes-ladders/sound");
        sim::HeadlessDesktop desktop;
        desktop.exeFolder = root / "bin";
        desktop.installData = root / "share/snakes-ladders";
        EXPECT_EQ(appConfigFor(desktop, 1).soundFolder, root / c.chosen);
    }
    // A platform without an install's data folder keeps to the program's.
    sim::HeadlessDesktop bare;
    bare.exeFolder = root / "bin";
    EXPECT_EQ(appConfigFor(bare, 1).soundFolder, root / "bin/sound");
    fs::remove_all(root);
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
        {"at the load's own instant", std::nullopt, false, 0, false, 0},
        {"inside the grace", std::nullopt, false, 400, false, 0},
        {"at the grace's end", std::nullopt, false, 500, true, 0},
        {"after the grace", std::nullopt, false, 600, true, 0},
        {"setting 0", std::string("0"), false, 600, true, 0},
        {"setting 000 (a stored number 0)", std::string("000"), false, 600, true, 0},
        {"setting Not Found", std::string("Not Found"), false, 600, true, 0},
        {"setting 0x1 (no hexadecimal)", std::string("0x1"), false, 600, true, 0},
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
        forms::MouseEvent event;
        forms::Twips x, y;  // in the window
        bool ends;
        bool rolls;
    };
    // The board frame lies at 1680, 1260 on a 1024 x 768 screen.
    const Case cases[] = {
        {"click on the window outside the board", forms::MouseEvent::Click, 100, 100, true, false},
        {"press on a square (a shape): the board frame takes it", forms::MouseEvent::Down, 1680 + 400, 1260 + 7850, true, false},
        {"click on a square number (a label)", forms::MouseEvent::Click, 1680 + 360 + 300, 1260 + 7800 + 300, false, false},
        {"click on the portrait panel", forms::MouseEvent::Click, 1680 + 9400, 1260 + 100, false, false},
        {"click on Tomarik's enabled roll label", forms::MouseEvent::Click, 1680 + 9400, 1260 + 7700, false, true},
        {"click on Quenora's disabled roll label", forms::MouseEvent::Click, 1680 + 10600, 1260 + 7700, false, false},
        {"double click on the board", forms::MouseEvent::DblClick, 1680 + 8800, 1260 + 100, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto sim = testing::makeSim();
        sim->load();
        sim->clock().advanceTo(600);
        sim->app().raiseMouse(c.event, c.x, c.y);
        EXPECT_EQ(sim->desktop().ended, c.ends);
        EXPECT_EQ(!sim->app().window().diceLabel->caption().empty(), c.rolls);
    }
}

// Gestures as the front ends report them reach the controls as the form's
// events: any button's click rolls for an enabled roll label, a double
// click on it rolls once, however long the first roll keeps the turn, and
// a click whose press came in the grace after the load ends the run when
// it is let go.
TEST(ExitOnInput, GesturesActAlikeWhicheverButtonAndPlatform) {
    using forms::MouseButton;
    using forms::PointerAction;
    struct Step {
        PointerAction action;
        MouseButton button;
        std::int64_t atMs;
    };
    struct Case {
        const char* what;
        forms::Twips x, y;
        std::vector<Step> steps;
        bool ends;
        std::int64_t rolls;
    };
    constexpr forms::Twips kLabelX = 1680 + 9400, kLabelY = 1260 + 7700;  // Tomarik's roll label
    const Case cases[] = {
        {"right click on the enabled roll label", kLabelX, kLabelY,
         {{PointerAction::Press, MouseButton::Right, 600}, {PointerAction::Release, MouseButton::Right, 600}},
         false, 1},
        {"middle click on the enabled roll label", kLabelX, kLabelY,
         {{PointerAction::Press, MouseButton::Middle, 600}, {PointerAction::Release, MouseButton::Middle, 600}},
         false, 1},
        {"double click on the roll label that keeps the turn", kLabelX, kLabelY,
         {{PointerAction::Press, MouseButton::Left, 600},
          {PointerAction::Release, MouseButton::Left, 600},
          {PointerAction::DoublePress, MouseButton::Left, 600},
          {PointerAction::Release, MouseButton::Left, 600}},
         false, 1},
        {"press on the window in the grace, release after it", 100, 100,
         {{PointerAction::Press, MouseButton::Left, 100}, {PointerAction::Release, MouseButton::Left, 600}},
         true, 0},
        {"right press on the window in the grace, release after it", 100, 100,
         {{PointerAction::Press, MouseButton::Right, 100}, {PointerAction::Release, MouseButton::Right, 600}},
         true, 0},
        {"a release alone after the grace", 100, 100,
         {{PointerAction::Release, MouseButton::Left, 600}}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto sim = testing::makeSim();
        sim->load();
        // A six keeps the turn: the label is enabled again after the roll.
        sim->clock().advanceTo(c.steps.front().atMs);
        testing::forceNormalThrow(sim->app(), sim->clock(), 6);
        const std::int64_t before = sim->counts().rolls;
        for (const Step& s : c.steps) {
            sim->clock().advanceTo(s.atMs);
            sim->app().pointer({s.action, s.button, c.x, c.y});
        }
        EXPECT_EQ(sim->desktop().ended, c.ends);
        EXPECT_EQ(sim->counts().rolls - before, c.rolls);
    }
}

TEST(ExitOnInput, MovesOverTheWindowAndTheBoardKeepTheirOwnReference) {
    auto sim = testing::makeSim();
    sim->load();
    sim->clock().advanceTo(600);
    App& app = sim->app();
    app.raiseMouse(forms::MouseEvent::Move, 100, 100);              // window: records
    app.raiseMouse(forms::MouseEvent::Move, 1680 + 8800, 1260 + 100);  // onto the board: records
    EXPECT_FALSE(sim->desktop().ended);
    app.raiseMouse(forms::MouseEvent::Move, 1680 + 8803, 1260 + 100);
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
        {{"-root"}, std::string("123"), true, false, 123, false},
        {{"--root", "--window-id", "77"}, std::string("123"), true, false, 77, false},
        {{"-window-id", "77", "-root"}, std::nullopt, true, false, 77, false},
        {{"--window-id", "77"}, std::string("nope"), true, false, 77, false},
        {{"--root"}, std::string("nope"), true, false, 0, true},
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

namespace snakes {
namespace {

// Records which run mode the dispatch chose.
struct RecordingModes : RunModes {
    int showOptions() override { return chose("options"); }
    int runFullScreen() override { return chose("full screen"); }
    int runPreview(std::int32_t parent) override { return chose("preview " + std::to_string(parent)); }
    int runHosted(const HostedRequest& r) override {
        return chose(r.root ? "hosted root" : "hosted " + std::to_string(r.window));
    }
    int chose(std::string what) {
        chosen = std::move(what);
        return 0;
    }
    std::string chosen;
};

TEST(StartUp, DispatchOverTheRunModes) {
    struct Case {
        const char* raw;
        std::vector<std::string> args;
        const char* chosen;      // the run mode, "" for none
        const char* desktopCall; // what the desktop was asked, "" for nothing
        const char* message;     // what the box or the complaint says
        int status;
    };
    const Case cases[] = {
        {"/s", {"/s"}, "full screen", "", "", 0},
        {"", {}, "options", "", "", 0},
        {"/c:1234", {"/c:1234"}, "options", "", "", 0},
        {"/p 1234", {"/p", "1234"}, "preview 1234", "", "", 0},
        {"/p", {"/p"}, "", "refuse", "the preview needs the number of the window to draw in", 2},
        {"/l 99999999999", {"/l", "99999999999"}, "", "refuse", "the preview needs the number of the window to draw in", 2},
        {"/a 77", {"/a", "77"}, "", "changePassword(77)", "", 0},
        {"/a", {"/a"}, "", "refuse", "the password change needs the number of the window that asks", 2},
        {"/x", {"/x"}, "", "messageBox", "Snakes and Ladders: Unknown command-line arguments: [/x]", 2},
        {" /x ", {"/x"}, "", "messageBox", "Snakes and Ladders: Unknown command-line arguments: [ /x ]", 2},
        {"--root", {"--root"}, "hosted root", "", "", 0},
        {"--window-id abc", {"--window-id", "abc"}, "", "refuse", "--window-id needs a window number, got: abc", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        sim::HeadlessDesktop desktop;
        RecordingModes modes;
        const int status = startUp({c.raw, c.args, std::nullopt}, desktop, modes);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(modes.chosen, c.chosen);
        EXPECT_EQ(desktop.calls, std::vector<std::string>(*c.desktopCall ? 1 : 0, c.desktopCall));
        EXPECT_EQ(desktop.messages, std::vector<std::string>(*c.message ? 1 : 0, c.message));
    }
}

// A full-screen start ends at once only when another copy runs and a window
// captioned "Running Screen Saver" is on the desktop.
TEST(StartUp, SingleInstanceTest) {
    struct Case {
        const char* what;
        bool previousInstance;
        std::vector<std::string> captions;
        bool ends;
    };
    const Case cases[] = {
        {"alone", false, {}, false},
        {"beside another copy of the saver", true, {"Snakes and Ladders"}, false},
        {"a window of that caption, no other copy", false, {"Running Screen Saver"}, false},
        {"another copy and a window of that caption", true, {"Running Screen Saver"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sim::HeadlessDesktop desktop;
        desktop.previousInstance = c.previousInstance;
        desktop.captions = c.captions;
        RecordingModes modes;
        EXPECT_EQ(startUp({"/s", {"/s"}, std::nullopt}, desktop, modes), 0);
        EXPECT_EQ(modes.chosen, c.ends ? "" : "full screen");
        EXPECT_EQ(desktop.ended, c.ends);
    }
}

std::vector<std::string> callsAfterLoad(const sim::HeadlessDesktop& d, std::size_t loadCalls) {
    return {d.calls.begin() + static_cast<std::ptrdiff_t>(loadCalls), d.calls.end()};
}

// The cursor comes back for the password prompt and hides again after a
// failed check; nothing of the game runs while the prompt is up.
TEST(ExitOnInput, PasswordCheckOrderAndHold) {
    for (bool passes : {false, true}) {
        SCOPED_TRACE(passes ? "check passes" : "check fails");
        auto sim = testing::makeSim();
        sim::HeadlessDesktop& d = sim->desktop();
        d.password = "1";
        d.passwordPasses = passes;
        sim->load();
        EXPECT_EQ(d.calls, (std::vector<std::string>{"setSaverRunning(true)", "showCursor(false)"}));
        const std::size_t loadCalls = d.calls.size();
        App& app = sim->app();
        sim->run(std::nullopt, 2000);
        ASSERT_TRUE(app.nextDueMs().has_value());
        bool asked = false;
        d.duringCheck = [&] {
            if (std::exchange(asked, true)) return;  // a second prompt is a fault: counted below
            EXPECT_TRUE(app.timersHeld());
            EXPECT_FALSE(app.nextDueMs().has_value());
            EXPECT_EQ(app.runDue(), 0);
            app.keyDown(32);  // more input while the prompt is up asks nothing more
            app.endOnInput();  // nor does a close request (the Windows window's WM_CLOSE)
            // nor does a click on the enabled roll label roll
            const std::string dice = app.window().diceLabel->caption();
            app.raiseMouse(forms::MouseEvent::Click, 1680 + 9400, 1260 + 7700);
            EXPECT_EQ(app.window().diceLabel->caption(), dice);
        };
        app.keyDown(32);
        EXPECT_EQ(d.passwordChecks, 1);
        if (passes) {
            EXPECT_EQ(callsAfterLoad(d, loadCalls),
                      (std::vector<std::string>{"showCursor(true)", "verifyPassword", "showCursor(true)",
                                                "setSaverRunning(false)", "endProgram"}));
            EXPECT_FALSE(app.nextDueMs().has_value());
        } else {
            EXPECT_EQ(callsAfterLoad(d, loadCalls),
                      (std::vector<std::string>{"showCursor(true)", "verifyPassword", "showCursor(false)"}));
            EXPECT_FALSE(app.timersHeld());
            EXPECT_TRUE(app.nextDueMs().has_value());
        }
    }
}

// Records what the core presents.
struct RecordingDisplay : Display {
    void present(forms::Form& form, bool beforeBlock) override {
        presents.push_back({form.name(), beforeBlock});
        form.clearDirty();
    }
    std::vector<std::pair<std::string, bool>> presents;
};

// Changes are shown before every pause (a walk step blocks the thread) and
// after every batch of ticks and every handler.
TEST(RunLoop, PresentsBeforeBlockingAndAfterHandlers) {
    auto sim = testing::makeSim({{"ONE", "0"}});
    RecordingDisplay display;
    App& app = sim->app();
    app.setDisplay(&display);
    sim->load();
    display.presents.clear();
    sim->clock().advanceTo(1000);
    testing::forceNormalThrow(app, sim->clock(), 3);
    app.runDue();  // the first roll: three walk steps with a pause each
    ASSERT_GE(display.presents.size(), 4u);
    const std::pair<std::string, bool> beforeBlock{"Form1", true}, afterTick{"Form1", false};
    EXPECT_EQ(std::count(display.presents.begin(), display.presents.end(), beforeBlock),
              static_cast<std::ptrdiff_t>(display.presents.size() - 1));
    EXPECT_EQ(display.presents.back(), afterTick);

    display.presents.clear();
    app.resize(20000, 15000);
    EXPECT_EQ(display.presents, (std::vector<std::pair<std::string, bool>>{afterTick}));
}

// Only loaded forms run their timers: the options run ticks the dialog's
// 50 ms timer and never the game window's autoplay. The dialog's ticks need
// the loop only while it shows.
TEST(RunLoop, TheOptionsRunTicksOnlyTheDialog) {
    auto sim = testing::makeSim();
    App& app = sim->app();
    EXPECT_FALSE(app.nextDueMs().has_value());
    app.openOptions();
    EXPECT_FALSE(app.nextDueMs().has_value());
    app.options().form().setVisible(true);  // as the options window does
    ASSERT_TRUE(app.nextDueMs().has_value());
    EXPECT_EQ(*app.nextDueMs(), 50);
    sim->run(std::nullopt, 10000);
    EXPECT_EQ(sim->ticks(), 10000 / 50);
    EXPECT_TRUE(app.window().diceLabel->caption().empty());
    EXPECT_EQ(app.state().playerCount, 0);
}

// The creator's colour cycling goes on while the result panel is up.
TEST(RunLoop, ColourCyclingKeepsTickingUnderTheResults) {
    auto sim = testing::makeSim({{"Creator", "Vey"}});
    sim->load();
    sim->run(1, 24LL * 3600 * 1000);
    App& app = sim->app();
    ASSERT_TRUE(app.window().timer5->enabled());  // the results are up
    EXPECT_TRUE(app.window().timer1->enabled());
    EXPECT_FALSE(app.window().timer3->enabled());
}

}  // namespace
}  // namespace snakes
