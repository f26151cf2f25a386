// A whole run of the saver on the headless platform, in virtual time.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/game.h"
#include "host/app.h"
#include "sim/memory_store.h"
#include "sim/headless_platform.h"
#include "sim/virtual_clock.h"
#include "sim/virtual_loop.h"

namespace snakes::sim {

struct SimOptions {
    std::uint64_t seed = 1;
    bool preview = false;
    // Stored values, by the store's own key names, put in before the run.
    std::vector<std::pair<std::string, std::string>> stored;
    std::filesystem::path soundFolder;  // empty: "sound" beside the executable
    ScreenMetrics screen;
    // The host's preview window, in twips (a usual miniature: 152 x 112 pixels).
    forms::Twips previewWidth = 152 * 15;
    forms::Twips previewHeight = 112 * 15;
    double startOfDay = 12 * 3600.0;
    // The hidden options dialog's ticks in a batch when something next runs
    // (as the saver runs them), or each on a wake-up of its own.
    bool batchHiddenTicks = true;
};

struct SimCounts {
    std::int64_t games = 0;  // games that ended
    std::int64_t rolls = 0;
    std::array<std::int64_t, 4> wins{};
};

class Simulation final : private GameObserver {
public:
    explicit Simulation(const SimOptions& options);
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;

    // The store's application name, from the executable's name.
    const std::string& appName() const { return appName_; }

    // The game window's load, at virtual time 0.
    void load();
    // Runs until `games` games have ended (when given) or the next tick would
    // fall after limitMs.
    void run(std::optional<std::int64_t> games, std::int64_t limitMs);

    // Observers see every game start, roll and end, in order.
    void addObserver(GameObserver* o) { observers_.push_back(o); }

    App& app() { return *app_; }
    VirtualClock& clock() { return clock_; }
    HeadlessDesktop& desktop() { return desktop_; }
    HeadlessSound& sound() { return sound_; }
    MemoryStore& store() { return store_; }
    const SimCounts& counts() const { return counts_; }
    std::int64_t ticks() const { return ticks_; }

private:
    void gameStarted(const MatchState& s) override;
    void rolled(const RollRecord& r) override;
    void gameEnded(const MatchState& s) override;

    SimOptions options_;
    std::string appName_;
    VirtualClock clock_;
    HeadlessSound sound_;
    HeadlessDesktop desktop_;
    MemoryStore store_;
    std::unique_ptr<App> app_;
    std::unique_ptr<VirtualLoop> loop_;
    std::vector<GameObserver*> observers_;
    SimCounts counts_;
    std::optional<std::int64_t> stopAfterGames_;
    bool stop_ = false;
    std::int64_t ticks_ = 0;
};

}  // namespace snakes::sim
