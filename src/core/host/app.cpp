#include "host/app.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace snakes {

double leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string rest(text.substr(i));
    char* end = nullptr;
    double v = std::strtod(rest.c_str(), &end);
    if (end == rest.c_str() || !std::isfinite(v)) return 0;
    return v;
}

App::App(Ports ports, AppConfig config)
    : ports_(ports),
      config_(std::move(config)),
      random_(config_.seed),
      cues_(settings_, ports_.sound, ports_.clock, config_.soundFolder),
      colouring_(window_, settings_, random_, ports_.clock),
      options_(settings_, ports_.store, config_.appName, random_, ports_.clock, ports_.sound,
               ports_.desktop, config_.soundFolder),
      game_(window_, state_, settings_, random_, ports_.clock, cues_, *this) {
    window_.form.setTimerClock(&ports_.clock);
    options_.form().setTimerClock(&ports_.clock);
    window_.timer1->onTimer = [this] { colouring_.cycleTick(); };
    wireInput();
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

void App::loadWindow(bool previewMode) {
    state_.previewMode = previewMode;
    reloadSettings();
    if (!previewMode) {
        startStamp_ = static_cast<float>(ports_.clock.secondsSinceMidnight());
        auto setting = ports_.desktop.passwordSetting();
        passwordOn_ = leadingNumber(setting.value_or("Not Found")) != 0;
        ports_.desktop.setSaverRunning(true);
        ports_.desktop.showCursor(false);
        game_.startGame();
    }
    colouring_.paintAtLoad();
    window_.form.setVisible(true);
}

void App::startFullScreen() {
    loadWindow(false);
    const ScreenMetrics screen = ports_.desktop.screen();
    windowPlace_ = screen.monitors != 0
                       ? screen.virtualScreen
                       : forms::Rect{0, 0, screen.primaryWidth, screen.primaryHeight};
    window_.form.root().setSize(windowPlace_.width(), windowPlace_.height());
}

void App::startPreview(forms::Twips parentWidth, forms::Twips parentHeight) {
    loadWindow(true);
    windowPlace_ = {0, 0, parentWidth, parentHeight};
    window_.form.root().setSize(parentWidth, parentHeight);
}

void App::unloadWindow() {
    if (state_.previewMode) return;
    ports_.desktop.showCursor(true);
    ports_.desktop.setSaverRunning(false);
}

void App::end() {
    for (forms::Form* f : forms())
        for (forms::Control* t : f->timers()) t->setEnabled(false);
    unloadWindow();
    ended_ = true;
    ports_.desktop.endProgram();
}

void App::endOnInput() {
    if (state_.previewMode || ended_) return;
    const float now = static_cast<float>(ports_.clock.secondsSinceMidnight());
    if (startStamp_ <= now &&
        static_cast<float>(ports_.clock.secondsSinceMidnight()) < startStamp_ + kGraceSeconds)
        return;
    if (!passwordOn_) {
        end();
        return;
    }
    ports_.desktop.showCursor(true);
    if (ports_.desktop.verifyPassword()) {
        end();
        return;
    }
    ports_.desktop.showCursor(false);
    startStamp_ = static_cast<float>(ports_.clock.secondsSinceMidnight());
}

void App::pointer(Pointer what, forms::Twips x, forms::Twips y) {
    forms::Control& target = window_.form.hitTest(x, y);
    // Coordinates relative to the control that receives the event.
    forms::Twips rx = x, ry = y;
    for (const forms::Control* c = &target; c && c->parent(); c = c->parent()) {
        rx -= c->left();
        ry -= c->top();
    }
    switch (what) {
        case Pointer::Down:
            if (target.onMouseDown && target.enabled()) target.onMouseDown(rx, ry);
            break;
        case Pointer::Click:
            target.click();
            break;
        case Pointer::DoubleClick:
            if (target.onDblClick && target.enabled()) target.onDblClick();
            break;
        case Pointer::Move:
            if (target.onMouseMove && target.enabled()) target.onMouseMove(rx, ry);
            break;
    }
}

void App::keyDown(int key) {
    forms::Control& form = window_.form.root();
    if (form.onKeyDown) form.onKeyDown(key);
}

void App::moveRule(LastPosition& last, double x, double y) {
    if ((last.x == 0 && last.y == 0) || (std::abs(last.x - x) <= 1 && std::abs(last.y - y) <= 1)) {
        last = {x, y};
        return;
    }
    endOnInput();
}

}  // namespace snakes
