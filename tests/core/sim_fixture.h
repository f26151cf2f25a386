// Helpers for tests that drive the application on the headless platform.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/game.h"
#include "sim/simulation.h"

namespace snakes::testing {

// A simulation with the given stored settings and no sound folder unless a
// test names one.
inline std::unique_ptr<sim::Simulation> makeSim(
    std::initializer_list<std::pair<std::string, std::string>> stored = {}, std::uint64_t seed = 1,
    bool preview = false, std::filesystem::path soundFolder = "/nonexistent/sound") {
    sim::SimOptions o;
    o.seed = seed;
    o.preview = preview;
    o.stored.assign(stored.begin(), stored.end());
    o.soundFolder = std::move(soundFolder);
    return std::make_unique<sim::Simulation>(o);
}

// Makes the next normal (clock-reseeded) throw come out as `value`, by
// trying generator states until one gives it.
inline void forceNormalThrow(App& app, const Clock& clock, int value) {
    Random probe = app.random();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        Random candidate = probe;
        candidate.reseed(attempt);
        Random check = candidate;
        check.reseed(static_cast<float>(clock.secondsSinceMidnight()));
        if (check.below(6) + 1 == value) {
            app.random() = candidate;
            return;
        }
    }
}

// The roll labels that are enabled, by character index.
inline std::vector<int> enabledRollLabels(GameWindow& w) {
    std::vector<int> out;
    for (int k = 0; k < 4; ++k)
        if (w.rollLabels[static_cast<std::size_t>(k)]->enabled()) out.push_back(k);
    return out;
}

// Keeps every roll, start and end of a run.
struct Recorder : GameObserver {
    struct Start {
        std::int64_t t;
        MatchState state;
    };
    struct End {
        std::int64_t t;
        MatchState state;
    };
    explicit Recorder(const Clock& c) : clock(c) {}
    void gameStarted(const MatchState& s) override { starts.push_back({clock.nowMs(), s}); }
    void rolled(const RollRecord& r) override { rolls.push_back(r); }
    void gameEnded(const MatchState& s) override { ends.push_back({clock.nowMs(), s}); }
    const Clock& clock;
    std::vector<Start> starts;
    std::vector<RollRecord> rolls;
    std::vector<End> ends;
};

}  // namespace snakes::testing
