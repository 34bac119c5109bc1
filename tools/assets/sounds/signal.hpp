// Samples, and the few things that every stage of the sound builder does with them.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string_view>
#include <vector>

namespace assets::sounds {

constexpr int sampleRate = 44100;
constexpr double tau = 2 * std::numbers::pi;

using Signal = std::vector<double>;
/// One signal for a sound effect; left and right for the music.
using Channels = std::vector<Signal>;

inline size_t samplesIn(double seconds) {
    return static_cast<size_t>(std::lround(seconds * sampleRate));
}

inline double secondsIn(size_t samples) {
    return static_cast<double>(samples) / sampleRate;
}

/// How far `index` is on the way through `count` things, from 0 to 1.
inline double progress(size_t index, size_t count) {
    return static_cast<double>(index) / static_cast<double>(count);
}

inline double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

/// What is left, after `time`, of something that takes `decay` to fall by 60 dB.
inline double decayed(double time, double decay) {
    return fromDecibels(-60 * time / decay);
}

inline double peakOf(const Signal& signal) {
    double peak = 0;
    for (double sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

inline void amplify(Signal& signal, double gain) {
    for (double& sample : signal) sample *= gain;
}

inline void setPeak(Signal& signal, double peak) {
    if (const double present = peakOf(signal); present > 0) amplify(signal, peak / present);
}

/// The same numbers for the same name everywhere, which the standard distributions do not promise.
class Random {
public:
    explicit Random(std::string_view name) {
        std::seed_seq seed(name.begin(), name.end());
        engine.seed(seed);
    }

    double between(double low, double high) {
        return std::lerp(low, high, static_cast<double>(engine()) / std::mt19937::max());
    }

private:
    std::mt19937 engine;
};

}  // namespace assets::sounds
