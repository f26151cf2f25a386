// The application object: owns the settings, the match state, the game
// window, the options dialog and the shared generator; runs the game
// window's load, its exit on input and its unload; and is what a front end
// drives: it hands the App the time (runDue), input and size changes, and
// the App presents what changed through the Display port before every pause
// or cue and after every handler.
#pragma once

#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/form.h"
#include "forms/pointer_input.h"
#include "forms/timer_queue.h"
#include "game/game.h"
#include "game/match_state.h"
#include "game/sound_cues.h"
#include "host/start_up.h"
#include "ports.h"
#include "random.h"
#include "scene/colouring.h"
#include "scene/game_window.h"
#include "settings/options_dialog.h"
#include "settings/settings.h"

namespace snakes {

struct AppConfig {
    std::string appName;               // the store's application name
    std::filesystem::path soundFolder;  // the "sound" folder the cues come from
    std::uint64_t seed = 0;             // initial state of the shared generator
    // The hidden options dialog's timer wakes no one: its ticks are delivered
    // in a batch, each at its own time, when something next runs. False:
    // every tick wakes the loop, as a shown dialog's does (tests compare the
    // two).
    bool batchHiddenTicks = true;
};

// The store's application name (the executable's base name followed by
// ".scr") and the sound folder: the one beside the executable, or else the
// one in the desktop's data folder, as the desktop tells them.
AppConfig appConfigFor(const Desktop& desktop, std::uint64_t seed);

// What a hosted run lays the game window out for: the desktop's primary
// screen alone, as one monitor at the origin; 1024 by 768 pixels when the
// desktop tells of no primary screen.
ScreenMetrics hostedScreen(const ScreenMetrics& desktop);

// Whether input may end the run yet: the grace after the load and after a
// failed password check.
inline constexpr double kGraceSeconds = 0.5;

// Pauses and cues block the one thread: what changed is shown first.
class PresentingClock final : public Clock {
public:
    PresentingClock(Clock& inner, std::function<void()> beforeBlock)
        : inner_(inner), beforeBlock_(std::move(beforeBlock)) {}
    std::int64_t nowMs() const override { return inner_.nowMs(); }
    double secondsSinceMidnight() const override { return inner_.secondsSinceMidnight(); }
    double secondsSinceMidnightAt(std::int64_t ms) const override {
        return inner_.secondsSinceMidnightAt(ms);
    }
    void pause(int ms) override {
        beforeBlock_();
        inner_.pause(ms);
    }

private:
    Clock& inner_;
    std::function<void()> beforeBlock_;
};

class PresentingSound final : public SoundPlayer {
public:
    PresentingSound(SoundPlayer& inner, std::function<void()> beforeBlock)
        : inner_(inner), beforeBlock_(std::move(beforeBlock)) {}
    void playSync(const std::filesystem::path& wave) override {
        beforeBlock_();
        inner_.playSync(wave);
    }

private:
    SoundPlayer& inner_;
    std::function<void()> beforeBlock_;
};

// The App's display on every platform: what changed in each form goes to
// whatever shows that form now (the game window, the options dialog); the
// changes of a form nothing shows are dropped.
class FormDisplays final : public Display {
public:
    // Shows the form's changes and takes them (clears its dirty region).
    using Presenter = std::function<void(bool beforeBlock)>;
    // From now on the form is shown by presenter; an empty one: by nothing.
    void route(const forms::Form& form, Presenter presenter) {
        for (auto& [f, p] : routes_)
            if (f == &form) {
                p = std::move(presenter);
                return;
            }
        routes_.emplace_back(&form, std::move(presenter));
    }
    void present(forms::Form& form, bool beforeBlock) override {
        for (auto& [f, p] : routes_)
            if (f == &form && p) {
                p(beforeBlock);
                return;
            }
        form.clearDirty();
    }

private:
    std::vector<std::pair<const forms::Form*, Presenter>> routes_;
};

class App final : private GameHost, public forms::Schedule {
public:
    App(Ports ports, AppConfig config);
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The game window's load for a run: settings, then (full screen only)
    // the grace stamp, the password setting, the running flag, the cursor
    // and the first game, then the colours. The preview starts no game; the
    // hosted run reads no password setting and leaves the cursor alone.
    void loadWindow(RunKind run);
    // The game window's unload: full screen only, the cursor comes back and
    // the running flag is cleared (the hosted run leaves the cursor alone).
    void unloadWindow();

    // The full-screen run: the load, then the window covers every monitor
    // (or, when the system reports none, the primary screen).
    void startFullScreen();
    // The preview: the load, inside a host window of the given client size.
    void startPreview(forms::Twips parentWidth, forms::Twips parentHeight);
    // The hosted run: the full-screen run's load and game without its
    // password, cursor or input, the window placed over hostedScreen().
    void startHosted();
    RunKind runKind() const { return runKind_; }
    // A request to close the game window (its close control, or another
    // program asking). In the full-screen run it is input: it goes through
    // the exit on input, with its password check, and false comes back (the
    // run ended, or goes on). In any other run true comes back: the front
    // end closes the window, which ends the run.
    bool closeRequest();
    // Where the game window lies, in twips of the virtual desktop.
    const forms::Rect& windowPlace() const { return windowPlace_; }
    // Where the board frame lies, in twips of the game window: the part of
    // the window that is drawn in pixels of its own (the rest shows only
    // the window's colour).
    forms::Rect boardFramePlace() const;
    // The options run: the dialog is loaded, and its timer runs from now.
    void openOptions();

    // Where what changes is shown: by default the App's own displays (each
    // form's changes to whatever shows it); none: changes are dropped.
    void setDisplay(Display* display) { display_ = display; }
    // The App's own displays, where a front end says what shows each form.
    FormDisplays& displays() { return displays_; }

    // The run loop. Ticks of the loaded forms' timers (the game window's and
    // the options dialog's, by one delivery rule), each to completion; then
    // what changed is presented. Nothing runs while a password check holds
    // the timers, or once the run has ended.
    std::optional<std::int64_t> nextDueMs() const override;
    int runDue(int maxTicks = INT_MAX) override;
    // The hidden dialog's ticks due by now, delivered (see TimerQueue).
    void catchUp() override;
    // The game window's client area changed size (in twips).
    void resize(forms::Twips width, forms::Twips height);
    // Shows every change of the loaded forms through the display.
    void present(bool beforeBlock);
    // True while a password check holds every timer.
    bool timersHeld() const { return held_; }

    // The mouse as the front end's platform reports it, in twips of the game
    // window; the form's events follow from it (forms::PointerTranslator),
    // each raised in turn. Keys go to the window. While a password check is
    // up, and in a hosted run, the window takes no input at all.
    void pointer(const forms::PointerReport& report);
    void keyDown(int key);
    // Whether the run's game window takes input: the full-screen run's and
    // the preview's (where input ends nothing), not a hosted run's.
    bool takesInput() const;
    // Raises one mouse event of the form: it goes to the topmost control
    // under the pointer that takes mouse input (shapes and lines let it
    // through) and runs that control's handler, if it has one.
    void raiseMouse(forms::MouseEvent what, forms::Twips x, forms::Twips y);

    // The routine every input handler calls; also input of its own (a
    // request to close the window).
    void endOnInput();
    // Mouse moves: the first one a handler sees only records its place;
    // moves of at most one twip in both directions are jitter.
    struct LastPosition {
        double x = 0;
        double y = 0;
    };
    void moveRule(LastPosition& last, double x, double y);
    LastPosition& formMouse() { return formMouse_; }
    LastPosition& boardMouse() { return boardMouse_; }

    bool passwordOn() const { return passwordOn_; }
    float startStamp() const { return startStamp_; }
    bool ended() const { return ended_; }

    GameWindow& window() { return window_; }
    MatchState& state() { return state_; }
    Settings& settings() { return settings_; }
    Game& game() { return game_; }
    Colouring& colouring() { return colouring_; }
    OptionsDialog& options() { return options_; }
    Random& random() { return random_; }
    // Every form, in delivery order for ticks that fall due together.
    std::vector<forms::Form*> forms() { return {&window_.form, &options_.form()}; }

private:
    // GameHost
    void reloadSettings() override;
    void paintBackground(bool atLoad) override { colouring_.paintBackground(atLoad); }
    void paintBoard() override { colouring_.paintBoard(); }
    void paintAccents() override { colouring_.paintAccents(); }
    void resetSignToggle() override { colouring_.setSignToggle(6); }
    void loadOptionsHidden() override { options_.load(); }
    ScreenMetrics screen() const override;

    void wireInput();
    // The load of the run of the given kind.
    void load(RunKind run);
    // The load, then the window covers the screen of the run.
    void startCovering(RunKind run);
    void exitOnInput();
    void dispatchMouse(forms::MouseEvent what, forms::Twips x, forms::Twips y);
    void end();
    // The forms whose timers run: the game window once loaded, and the
    // options dialog (its timer is off until the dialog loads).
    void rebuildQueue();

    Ports ports_;
    AppConfig config_;
    PresentingClock clock_;
    PresentingSound sound_;
    FormDisplays displays_;
    Display* display_ = &displays_;
    Random random_;
    Settings settings_;
    MatchState state_;
    GameWindow window_;
    CuePlayer cues_;
    Colouring colouring_;
    OptionsDialog options_;
    Game game_;

    forms::TimerQueue queue_;
    forms::PointerTranslator mouse_;
    forms::Rect windowPlace_{0, 0, 15360, 11520};
    bool windowLoaded_ = false;
    RunKind runKind_ = RunKind::None;
    bool held_ = false;
    float startStamp_ = 0;
    bool passwordOn_ = false;
    bool ended_ = false;
    LastPosition formMouse_;
    LastPosition boardMouse_;
};

}  // namespace snakes
