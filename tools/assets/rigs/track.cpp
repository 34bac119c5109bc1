/*
 * Evaluates a keyed track at any time, and thins dense samples to few keys. Track::at finds the
 * two keys around a time and joins them with a cubic whose slopes come from slopeAt. Both read
 * keys through keyAt, which continues the list beyond either end, so neither treats the first or
 * last key specially. Times must rise strictly, or the divisions by time differences break.
 */
#include "assets/rigs/track.hpp"

#include <algorithm>
#include <cmath>

namespace rigs {
namespace {

/// The key at any index: a loop repeats its keys for ever, any other track its first and last value.
Key keyAt(const Track& track, int index) {
    const int count = static_cast<int>(track.keys.size());
    if (track.period > 0) {
        // Rounds down, where integer division would round towards 0. With 3 keys, index -1 gives
        // lap -1 and key 2, one period earlier.
        const int lap = static_cast<int>(std::floor(static_cast<double>(index) / count));
        const Key& key = track.keys[index - lap * count];
        return {key.time + lap * track.period, key.value};
    }
    const int nearest = std::clamp(index, 0, count - 1);
    // Invented keys beyond the ends lie one unit of time apart and repeat the end value, so the
    // slope out there is 0 and no time span is.
    return {track.keys[nearest].time + (index - nearest), track.keys[nearest].value};
}

/// The harmonic mean of the slopes on both sides, which keeps a cubic from overshooting.
double slopeAt(const Track& track, int index, size_t axis) {
    const Key before = keyAt(track, index - 1), key = keyAt(track, index), after = keyAt(track, index + 1);
    const double in = (key.value[axis] - before.value[axis]) / (key.time - before.time);
    const double out = (after.value[axis] - key.value[axis]) / (after.time - key.time);
    // Slopes of 1 and 3 give 1.5. Where the value turns back or rests on one side the result is 0,
    // which also avoids dividing by a sum of 0.
    return in * out > 0 ? 2 * in * out / (in + out) : 0;
}

void keepBetween(const std::vector<Key>& samples, size_t first, size_t last, double tolerance,
                 std::vector<Key>& kept) {
    const Key &from = samples[first], &to = samples[last];
    size_t worst = first;
    // Starting at the tolerance leaves worst at first unless some sample strays further. The
    // recursion then adds inner samples in order of time; simplify adds the two ends.
    double worstError = tolerance;
    for (size_t i = first + 1; i < last; ++i) {
        const double t = (samples[i].time - from.time) / (to.time - from.time);
        const double error = std::hypot(std::lerp(from.value[0], to.value[0], t) - samples[i].value[0],
                                        std::lerp(from.value[1], to.value[1], t) - samples[i].value[1]);
        if (error > worstError) {
            worst = i;
            worstError = error;
        }
    }
    if (worst == first) return;
    keepBetween(samples, first, worst, tolerance, kept);
    kept.push_back(samples[worst]);
    keepBetween(samples, worst, last, tolerance, kept);
}

}  // namespace

Pair Track::at(double time) const {
    time -= delay;
    // Rounding down also wraps the negative times that a delay causes: with period 2, -0.5 becomes
    // 1.5.
    if (period > 0) time -= period * std::floor(time / period);
    const int index =
        static_cast<int>(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin()) - 1;
    const Key from = keyAt(*this, index), to = keyAt(*this, index + 1);
    const double span = to.time - from.time;
    // Without a loop, times outside the keys would run past the invented neighbour; the clamp
    // holds the end value.
    const double t = std::clamp((time - from.time) / span, 0.0, 1.0), u = 1 - t;

    Pair value{};
    for (size_t axis = 0; axis < value.size(); ++axis) {
        const double bulge = u * slopeAt(*this, index, axis) - t * slopeAt(*this, index + 1, axis);
        value[axis] = std::lerp(from.value[axis], to.value[axis], t * t * (3 - 2 * t)) + span * t * u * bulge;
    }
    return value;
}

std::vector<Key> simplify(const std::vector<Key>& samples, double tolerance) {
    std::vector<Key> kept{samples.front()};
    keepBetween(samples, 0, samples.size() - 1, tolerance, kept);
    kept.push_back(samples.back());
    return kept;
}

}  // namespace rigs
