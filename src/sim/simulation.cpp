#include "sim/simulation.h"

namespace snakes::sim {

Simulation::Simulation(const SimOptions& options)
    : options_(options), clock_(options.startOfDay), sound_(clock_) {
    desktop_.metrics = options_.screen;
    desktop_.exeFolder = runningExecutableFolder();
    AppConfig config = appConfigFor(desktop_, options_.seed);
    if (!options_.soundFolder.empty()) config.soundFolder = options_.soundFolder;
    config.batchHiddenTicks = options_.batchHiddenTicks;
    appName_ = config.appName;
    for (const auto& [key, value] : options_.stored)
        store_.save(appName_, std::string(kSettingsSection), key, value);

    app_ = std::make_unique<App>(Ports{clock_, sound_, store_, desktop_}, std::move(config));
    app_->game().setObserver(this);
    loop_ = std::make_unique<VirtualLoop>(clock_, *app_);
}

void Simulation::load() {
    if (options_.preview)
        app_->startPreview(options_.previewWidth, options_.previewHeight);
    else
        app_->startFullScreen();
}

void Simulation::run(std::optional<std::int64_t> games, std::int64_t limitMs) {
    stopAfterGames_ = games;
    stop_ = games && counts_.games >= *games;
    ticks_ += loop_->run(limitMs, &stop_);
}

void Simulation::gameStarted(const MatchState& s) {
    for (GameObserver* o : observers_) o->gameStarted(s);
}

void Simulation::rolled(const RollRecord& r) {
    ++counts_.rolls;
    for (GameObserver* o : observers_) o->rolled(r);
}

void Simulation::gameEnded(const MatchState& s) {
    ++counts_.games;
    for (int k = 0; k < 4; ++k)
        if (s.finishPlace[static_cast<std::size_t>(k)] == 1) ++counts_.wins[static_cast<std::size_t>(k)];
    for (GameObserver* o : observers_) o->gameEnded(s);
    if (stopAfterGames_ && counts_.games >= *stopAfterGames_) stop_ = true;
}

}  // namespace snakes::sim
