#include "host/app.h"

#include "host/registry_value.h"

#include <cmath>
#include <string>

namespace snakes {

AppConfig appConfigFor(const Desktop& desktop, std::uint64_t seed) {
    AppConfig c;
    c.appName = settingsAppName(desktop.executableName());
    // The sound folder beside the program first, then the install's; a
    // saver with neither names the one beside it, as the options dialog
    // says.
    c.soundFolder = desktop.executableFolder() / "sound";
    if (const std::filesystem::path data = desktop.dataFolder();
        !desktop.folderExists(c.soundFolder) && !data.empty() && desktop.folderExists(data / "sound"))
        c.soundFolder = data / "sound";
    c.seed = seed;
    return c;
}

ScreenMetrics hostedScreen(const ScreenMetrics& desktop) {
    ScreenMetrics m = desktop;
    if (m.primaryWidth <= 0 || m.primaryHeight <= 0) {
        m.primaryWidth = 1024 * m.twipsPerPixelX;
        m.primaryHeight = 768 * m.twipsPerPixelY;
    }
    m.monitors = 1;
    m.virtualScreen = {0, 0, m.primaryWidth, m.primaryHeight};
    return m;
}

App::App(Ports ports, AppConfig config)
    : ports_(ports),
      config_(std::move(config)),
      clock_(ports_.clock, [this] { present(true); }),
      sound_(ports_.sound, [this] { present(true); }),
      random_(config_.seed),
      cues_(settings_, sound_, clock_, config_.soundFolder),
      colouring_(window_, settings_, random_, clock_),
      options_(settings_, ports_.store, config_.appName, random_, clock_, sound_,
               ports_.desktop, config_.soundFolder),
      game_(window_, state_, settings_, random_, clock_, cues_, *this),
      queue_({}, ports_.clock) {
    window_.form.setTimerClock(&ports_.clock);
    options_.form().setTimerClock(&ports_.clock);
    options_.timer().setQuietWhileHidden(config_.batchHiddenTicks);
    // Shown, the dialog's timer needs the loop again, from where its hidden
    // ticks have brought it.
    options_.form().beforeShow = [this] { queue_.catchUp(); };
    window_.timer1->onTimer = [this] { colouring_.cycleTick(); };
    wireInput();
    rebuildQueue();
}

void App::rebuildQueue() {
    std::vector<forms::Form*> running;
    if (windowLoaded_) running.push_back(&window_.form);
    running.push_back(&options_.form());
    queue_.setForms(running);
}

std::optional<std::int64_t> App::nextDueMs() const {
    if (held_ || ended_) return std::nullopt;
    return queue_.nextDueMs();
}

int App::runDue(int maxTicks) {
    if (held_ || ended_) return 0;
    const int ran = queue_.runDue(maxTicks);
    present(false);
    return ran;
}

void App::catchUp() {
    if (held_ || ended_) return;
    queue_.catchUp();
}

void App::present(bool beforeBlock) {
    for (forms::Form* f : forms()) {
        if (f->dirty().empty()) continue;
        if (display_)
            display_->present(*f, beforeBlock);
        else
            f->clearDirty();
    }
}

void App::resize(forms::Twips width, forms::Twips height) {
    window_.form.root().setSize(width, height);
    present(false);
}

forms::Rect App::boardFramePlace() const { return window_.fr1->bounds(); }

void App::openOptions() {
    queue_.runHandler([this] { options_.load(); });
    present(false);
}

void App::wireInput() {
    forms::Control& form = window_.form.root();
    forms::Control& board = *window_.fr1;
    form.onClick = [this] { endOnInput(); };
    form.onKeyDown = [this](int) { endOnInput(); };
    form.onMouseDown = [this](forms::Twips, forms::Twips) { endOnInput(); };
    form.onMouseMove = [this](forms::Twips x, forms::Twips y) { moveRule(formMouse_, x, y); };
    board.onClick = [this] { endOnInput(); };
    board.onDblClick = [this] { endOnInput(); };
    board.onMouseDown = [this](forms::Twips, forms::Twips) { endOnInput(); };
    board.onMouseMove = [this](forms::Twips x, forms::Twips y) { moveRule(boardMouse_, x, y); };
}

void App::reloadSettings() { loadSettings(ports_.store, config_.appName, settings_); }

ScreenMetrics App::screen() const {
    const ScreenMetrics desktop = ports_.desktop.screen();
    return runKind_ == RunKind::Hosted ? hostedScreen(desktop) : desktop;
}

void App::loadWindow(RunKind run) {
    // The load runs as a handler: a tick that falls due meanwhile (a start
    // cue can take seconds) comes after it.
    queue_.runHandler([this, run] { load(run); });
}

void App::load(RunKind run) {
    runKind_ = run;
    const bool previewMode = run == RunKind::Preview;
    const bool hosted = run == RunKind::Hosted;
    state_.previewMode = previewMode;
    reloadSettings();
    if (!previewMode) {
        startStamp_ = static_cast<float>(ports_.clock.secondsSinceMidnight());
        // A hosted run guards nothing: the host locks the screen.
        auto setting = hosted ? std::nullopt : ports_.desktop.passwordSetting();
        passwordOn_ = readAsNumber(setting.value_or(std::string(kRegistryNotFound))) != 0;
        ports_.desktop.setSaverRunning(true);
        if (!hosted) ports_.desktop.showCursor(false);
        game_.startGame();
    }
    colouring_.paintAtLoad();
    window_.form.setVisible(true);
    windowLoaded_ = true;
    rebuildQueue();
}

void App::startFullScreen() { startCovering(RunKind::FullScreen); }

void App::startHosted() { startCovering(RunKind::Hosted); }

void App::startCovering(RunKind run) {
    loadWindow(run);
    const ScreenMetrics screen = this->screen();
    windowPlace_ = screen.monitors != 0
                       ? screen.virtualScreen
                       : forms::Rect{0, 0, screen.primaryWidth, screen.primaryHeight};
    window_.form.root().setSize(windowPlace_.width(), windowPlace_.height());
}

void App::startPreview(forms::Twips parentWidth, forms::Twips parentHeight) {
    loadWindow(RunKind::Preview);
    windowPlace_ = {0, 0, parentWidth, parentHeight};
    window_.form.root().setSize(parentWidth, parentHeight);
}

void App::unloadWindow() {
    if (state_.previewMode) return;
    if (runKind_ != RunKind::Hosted) ports_.desktop.showCursor(true);
    ports_.desktop.setSaverRunning(false);
}

bool App::closeRequest() {
    if (runKind_ != RunKind::FullScreen) return true;
    endOnInput();
    return false;
}

void App::end() {
    for (forms::Form* f : forms())
        for (forms::Control* t : f->timers()) t->setEnabled(false);
    unloadWindow();
    ended_ = true;
    ports_.desktop.endProgram();
}

void App::endOnInput() {
    queue_.runHandler([this] { exitOnInput(); });
}

void App::exitOnInput() {
    // Only the full-screen run ends on input: a hosted run's input is its
    // host's.
    if (state_.previewMode || runKind_ == RunKind::Hosted || ended_ || held_) return;
    const float now = static_cast<float>(ports_.clock.secondsSinceMidnight());
    if (startStamp_ <= now &&
        static_cast<float>(ports_.clock.secondsSinceMidnight()) < startStamp_ + kGraceSeconds)
        return;
    if (!passwordOn_) {
        end();
        return;
    }
    ports_.desktop.showCursor(true);
    // Nothing of the game runs while the check is up.
    held_ = true;
    const bool passed = ports_.desktop.verifyPassword();
    held_ = false;
    if (passed) {
        end();
        return;
    }
    ports_.desktop.showCursor(false);
    startStamp_ = static_cast<float>(ports_.clock.secondsSinceMidnight());
}

void App::pointer(const forms::PointerReport& report) {
    // The translator follows the buttons even while the window takes no
    // input, so that a release after a password check is not taken for
    // half of a new click.
    const forms::MouseEvents events = mouse_.translate(report.action, report.button);
    for (forms::MouseEvent e : events) raiseMouse(e, report.x, report.y);
}

bool App::takesInput() const {
    // A hosted run's input is its host's. The preview's reaches its
    // controls but ends nothing.
    return runKind_ == RunKind::FullScreen || runKind_ == RunKind::Preview;
}

void App::raiseMouse(forms::MouseEvent what, forms::Twips x, forms::Twips y) {
    // While the password is asked for, the game window takes no input. No
    // control of the game window handles a button's release: it runs
    // nothing, not even an empty handler.
    if (held_ || !takesInput() || what == forms::MouseEvent::Up) return;
    queue_.runHandler([&] { dispatchMouse(what, x, y); });
    present(false);
}

void App::dispatchMouse(forms::MouseEvent what, forms::Twips x, forms::Twips y) {
    forms::Control& target = window_.form.hitTest(x, y);
    // Coordinates relative to the control that receives the event.
    forms::Twips rx = x, ry = y;
    for (const forms::Control* c = &target; c && c->parent(); c = c->parent()) {
        rx -= c->left();
        ry -= c->top();
    }
    switch (what) {
        case forms::MouseEvent::Down:
            if (target.onMouseDown && target.enabled()) target.onMouseDown(rx, ry);
            break;
        case forms::MouseEvent::Up:
            break;
        case forms::MouseEvent::Click:
            target.click();
            break;
        case forms::MouseEvent::DblClick:
            if (target.onDblClick && target.enabled()) target.onDblClick();
            break;
        case forms::MouseEvent::Move:
            if (target.onMouseMove && target.enabled()) target.onMouseMove(rx, ry);
            break;
    }
}

void App::keyDown(int key) {
    if (held_ || !takesInput()) return;
    forms::Control& form = window_.form.root();
    if (form.onKeyDown) queue_.runHandler([&] { form.onKeyDown(key); });
    present(false);
}

void App::moveRule(LastPosition& last, double x, double y) {
    if ((last.x == 0 && last.y == 0) || (std::abs(last.x - x) <= 1 && std::abs(last.y - y) <= 1)) {
        last = {x, y};
        return;
    }
    endOnInput();
}

}  // namespace snakes
