// The game's dice. The same seed gives the same draws on every machine.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace ashvolo {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    /// Has no effect once a seed was pinned.
    void seed(std::uint64_t seed) {
        if (!isPinned_) state_ = seed;
    }
    void pinSeed(std::uint64_t seed) {
        state_ = seed;
        isPinned_ = true;
    }

    /// SplitMix64.
    std::uint64_t bits() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    /// From 0 up to, not including, 1.
    double real() { return static_cast<double>(bits() >> 11) * 0x1p-53; }
    double real(double low, double high) { return low + (high - low) * real(); }
    /// From `low` to `high`, both included.
    int integer(int low, int high) { return low + static_cast<int>(real() * (1.0 + high - low)); }
    /// True one time in `n`.
    bool oneIn(int n) { return integer(1, n) == 1; }

    /// One element of a list that is not empty.
    const auto& pick(const auto& list) { return list[integer(0, static_cast<int>(std::size(list)) - 1)]; }

    void shuffle(auto& list) {
        using std::swap;
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) swap(list[i], list[integer(0, i)]);
    }

private:
    std::uint64_t state_;
    bool isPinned_ = false;
};

}  // namespace ashvolo
