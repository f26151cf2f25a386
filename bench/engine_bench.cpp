// Rolls per second of the headless engine in virtual time, tracing off:
// whole games with every timer of a full-screen run, the options dialog's
// 50 ms timer included.
#include <benchmark/benchmark.h>

#include "sim/simulation.h"

namespace {

void runGames(benchmark::State& state, std::vector<std::pair<std::string, std::string>> stored) {
    std::int64_t rolls = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();
        snakes::sim::SimOptions o;
        o.seed = seed++;
        o.stored = stored;
        o.soundFolder = "/nonexistent";
        snakes::sim::Simulation sim(o);
        sim.load();
        state.ResumeTiming();
        sim.run(100, 100LL * 24 * 3600 * 1000);
        rolls += sim.counts().rolls;
    }
    state.counters["rolls_per_second"] =
        benchmark::Counter(static_cast<double>(rolls), benchmark::Counter::kIsRate);
}

void BM_HundredGames(benchmark::State& state) {
    runGames(state, {{"Result Time", "2"}});
}
BENCHMARK(BM_HundredGames)->Unit(benchmark::kMillisecond);

void BM_HundredGamesDefaults(benchmark::State& state) { runGames(state, {}); }
BENCHMARK(BM_HundredGamesDefaults)->Unit(benchmark::kMillisecond);

void BM_HundredGamesFavouriteWalkCycling(benchmark::State& state) {
    runGames(state, {{"Result Time", "2"}, {"Winner", "1"}, {"Walk", "2"}, {"Creator", "Vey"}});
}
BENCHMARK(BM_HundredGamesFavouriteWalkCycling)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
