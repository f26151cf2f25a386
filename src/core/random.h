// The program's one uniform generator, shared by the dice, the colour schemes
// and the options dialog.
//
// Reseeding folds the new seed into the state instead of replacing it: two
// reseeds with the same clock reading (a loop that reseeds once per square
// while the clock stands still) still give different draws, and draws stay
// uniform however often the clock reseeds them.
#pragma once

#include <bit>
#include <cstdint>

namespace snakes {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(mix(seed ^ kGolden)) {}

    // U with 0 <= U < 1.
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

    // floor(n * U), 0 to n - 1.
    int below(int n) { return static_cast<int>(n * uniform()); }

    // Folds a seed (a clock reading, or any number) into the state.
    void reseed(double seed) { state_ = mix(state_ ^ mix(std::bit_cast<std::uint64_t>(seed))); }

    std::uint64_t state() const { return state_; }

private:
    static constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ull;

    static constexpr std::uint64_t mix(std::uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // SplitMix64.
    std::uint64_t next() {
        state_ += kGolden;
        return mix(state_);
    }

    std::uint64_t state_;
};

}  // namespace snakes
