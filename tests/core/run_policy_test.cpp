// What the core decides for every front end about a run: what a request to
// close the game window does, what a hosted run leaves to its host, the
// refusal of a window that is not there, where each form's changes go, and
// how many due ticks a loop runs before it looks at input.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fakes.h"
#include "forms/timer_queue.h"
#include "host/app.h"
#include "host/start_up.h"
#include "sim_fixture.h"

namespace snakes {
namespace {

// Starts the run of the given kind on a fresh simulation whose desktop asks
// for a password that the check refuses.
std::unique_ptr<sim::Simulation> started(RunKind run) {
    auto sim = testing::makeSim({}, 1, run == RunKind::Preview);
    sim->desktop().password = "1";
    sim->desktop().passwordPasses = false;
    switch (run) {
        case RunKind::None: sim->app().openOptions(); break;
        case RunKind::FullScreen: sim->app().startFullScreen(); break;
        case RunKind::Preview: sim->app().startPreview(3000, 2000); break;
        case RunKind::Hosted: sim->app().startHosted(); break;
    }
    return sim;
}

// ---------------------------------------------------------------------------
// A request to close the game window is input in the full-screen run, with
// its password check; in every other run the window just closes.

TEST(RunPolicy, ACloseRequestIsInputOnlyInTheFullScreenRun) {
    const struct {
        RunKind run;
        bool closes;      // what closeRequest() answers
        int checks;       // password checks it brought
    } cases[] = {
        {RunKind::FullScreen, false, 1},
        {RunKind::Preview, true, 0},
        {RunKind::Hosted, true, 0},
        {RunKind::None, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.run));
        auto sim = started(c.run);
        EXPECT_EQ(sim->app().runKind(), c.run);
        sim->clock().advanceTo(1000);  // past the grace
        EXPECT_EQ(sim->app().closeRequest(), c.closes);
        EXPECT_EQ(sim->desktop().passwordChecks, c.checks);
        EXPECT_FALSE(sim->desktop().ended);  // the check failed, or the front end ends it
    }
    // Without a password the full-screen run ends there and then.
    auto sim = testing::makeSim();
    sim->app().startFullScreen();
    sim->clock().advanceTo(1000);
    EXPECT_FALSE(sim->app().closeRequest());
    EXPECT_TRUE(sim->desktop().ended);
}

// ---------------------------------------------------------------------------
// The hosted run plays as the full-screen run does, but the password, the
// cursor and input stay with its host, and it is laid out for the primary
// screen alone. The preview's window takes input, as the full-screen run's
// does, but input ends nothing there.

TEST(RunPolicy, TheHostedRunLeavesPasswordCursorAndInputToItsHost) {
    const struct {
        RunKind run;
        std::vector<std::string> loadCalls;  // what the load asked of the desktop
        bool passwordOn;
        bool gamePlays;
        std::vector<std::string> inputCalls;  // what input after the grace asked
        bool takesInput;  // its window's handlers see presses and keys
    } cases[] = {
        {RunKind::FullScreen, {"setSaverRunning(true)", "showCursor(false)"}, true, true,
         {"showCursor(true)", "verifyPassword", "showCursor(false)"}, true},
        {RunKind::Hosted, {"setSaverRunning(true)"}, false, true, {}, false},
        {RunKind::Preview, {}, false, false, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.run));
        auto sim = started(c.run);
        EXPECT_EQ(sim->desktop().calls, c.loadCalls);
        EXPECT_EQ(sim->app().passwordOn(), c.passwordOn);
        EXPECT_EQ(sim->app().state().previewMode, !c.gamePlays);
        sim->desktop().calls.clear();
        sim->clock().advanceTo(1000);
        sim->app().endOnInput();
        EXPECT_EQ(sim->desktop().calls, c.inputCalls);
        sim->desktop().calls.clear();

        // Input reaches the window's handlers only where the run takes it.
        int downs = 0, keys = 0;
        forms::Control& window = sim->app().window().form.root();
        window.onMouseDown = [&](forms::Twips, forms::Twips) { ++downs; };
        window.onKeyDown = [&](int) { ++keys; };
        constexpr forms::Twips kPastTheFrame = 20000;  // the window's own area
        sim->app().pointer({forms::PointerAction::Press, forms::MouseButton::Left, kPastTheFrame,
                            kPastTheFrame});
        sim->app().keyDown('A');
        EXPECT_EQ(sim->app().takesInput(), c.takesInput);
        EXPECT_EQ(downs, c.takesInput ? 1 : 0);
        EXPECT_EQ(keys, c.takesInput ? 1 : 0);
        sim->app().unloadWindow();
        if (c.run == RunKind::Hosted) {
            EXPECT_EQ(sim->desktop().calls, std::vector<std::string>{"setSaverRunning(false)"});
        }
    }
}

TEST(RunPolicy, TheHostedRunIsLaidOutForThePrimaryScreenAlone) {
    ScreenMetrics twoMonitors;
    twoMonitors.monitors = 2;
    twoMonitors.primaryWidth = 1280 * 15;
    twoMonitors.primaryHeight = 1024 * 15;
    twoMonitors.virtualScreen = {-1920 * 15, 0, 1280 * 15, 1080 * 15};
    ScreenMetrics noPrimary;
    noPrimary.primaryWidth = 0;
    noPrimary.primaryHeight = 0;
    noPrimary.twipsPerPixelX = noPrimary.twipsPerPixelY = 10;
    const struct {
        const char* what;
        ScreenMetrics desktop;
        forms::Rect place;
    } cases[] = {
        {"two monitors: the primary, at the origin", twoMonitors, {0, 0, 1280 * 15, 1024 * 15}},
        {"no primary screen: 1024 by 768 pixels", noPrimary, {0, 0, 1024 * 10, 768 * 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScreenMetrics hosted = hostedScreen(c.desktop);
        EXPECT_EQ(hosted.monitors, 1);
        EXPECT_EQ(hosted.virtualScreen, c.place);
        EXPECT_EQ(hosted.primaryWidth, c.place.width());
        EXPECT_EQ(hosted.primaryHeight, c.place.height());
        EXPECT_EQ(hosted.twipsPerPixelX, c.desktop.twipsPerPixelX);

        auto sim = testing::makeSim();
        sim->desktop().metrics = c.desktop;
        sim->app().startHosted();
        EXPECT_EQ(sim->app().windowPlace(), c.place);
        EXPECT_EQ(sim->app().window().form.root().width(), c.place.width());
    }
    // The full-screen run covers every monitor.
    auto sim = testing::makeSim();
    sim->desktop().metrics = twoMonitors;
    sim->app().startFullScreen();
    EXPECT_EQ(sim->app().windowPlace(), twoMonitors.virtualScreen);
}

// ---------------------------------------------------------------------------
// A window that is not there is refused in one line that names it.

TEST(RunPolicy, NoWindowRefusals) {
    EXPECT_EQ(noWindowRefusal(4242, RunKind::Preview), "no window 4242 to draw the preview in");
    EXPECT_EQ(noWindowRefusal(4242, RunKind::Hosted), "no window 4242 to draw in");
    EXPECT_EQ(noWindowRefusal(4294967295u, RunKind::Hosted), "no window 4294967295 to draw in");
}

// ---------------------------------------------------------------------------
// Each form's changes go to whatever shows it now; those of a form nothing
// shows are dropped, so they never pile up.

TEST(RunPolicy, EachFormsChangesGoWhereItIsShown) {
    forms::Form game("Form1", 1000, 1000), dialog("FrmOptions", 1000, 1000);
    game.setVisible(true);
    dialog.setVisible(true);
    FormDisplays displays;
    std::vector<std::string> shown;
    displays.route(game, [&](bool beforeBlock) {
        shown.push_back(beforeBlock ? "game before a block" : "game");
        game.clearDirty();
    });
    const auto change = [](forms::Form& f) { f.invalidate({0, 0, 10, 10}); };

    change(game);
    change(dialog);
    ASSERT_FALSE(dialog.dirty().empty());
    displays.present(game, true);
    displays.present(dialog, false);
    EXPECT_EQ(shown, std::vector<std::string>{"game before a block"});
    EXPECT_TRUE(dialog.dirty().empty());  // nobody shows it: dropped

    displays.route(dialog, [&](bool) { shown.push_back("dialog"); });
    displays.route(game, nullptr);  // the game's window is gone
    change(game);
    change(dialog);
    displays.present(game, false);
    displays.present(dialog, false);
    EXPECT_EQ(shown, (std::vector<std::string>{"game before a block", "dialog"}));
    EXPECT_TRUE(game.dirty().empty());
    EXPECT_FALSE(dialog.dirty().empty());  // the dialog's window takes them itself
}

// The App presents through its own displays unless told otherwise: a front
// end only says what shows each form.
TEST(RunPolicy, TheAppShowsEachFormThroughItsOwnDisplays) {
    auto sim = testing::makeSim();
    App& app = sim->app();
    int gamePresents = 0;
    app.displays().route(app.window().form, [&](bool) {
        ++gamePresents;
        app.window().form.clearDirty();
    });
    sim->load();
    sim->clock().advanceTo(1000);
    app.runDue();
    EXPECT_GT(gamePresents, 0);
    EXPECT_TRUE(app.window().form.dirty().empty());
}

// ---------------------------------------------------------------------------
// A loop delivers one due tick, then looks at input: however late the ticks
// are, input that came during one is taken before the next.

TEST(RunPolicy, ALoopLooksAtInputAfterEveryDueTick) {
    testing::StepClock clock;
    forms::Form form("Form1", 1000, 1000);
    form.setTimerClock(&clock);
    std::vector<std::string> events;
    for (const char* name : {"Timer1", "Timer2"}) {
        forms::Control& t = form.add(forms::ControlKind::Timer, name);
        t.setInterval(10);
        t.setEnabled(true);
        t.onTimer = [&events, name] { events.push_back(name); };
    }
    forms::TimerQueue queue({&form}, clock);
    clock.now = 35;  // three ticks of each are late
    bool inputWaiting = true;
    while (queue.runDue(forms::kTicksBeforeInput) > 0) {
        if (inputWaiting) events.push_back("input");
        inputWaiting = false;
    }
    EXPECT_EQ(events, (std::vector<std::string>{"Timer1", "input", "Timer2"}));
}

}  // namespace
}  // namespace snakes
