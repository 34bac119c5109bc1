// A value that changes in the course of a layer: a pitch, a filter's frequency, a loudness.
#pragma once

#include <cmath>
#include <vector>

#include "signal.hpp"

namespace assets::sounds {

/// Straight lines through points whose positions rise from 0, the start, to 1, the end.
struct Curve {
    struct Point {
        double position;
        double value;
    };
    std::vector<Point> points;

    static Curve constant(double value) { return {{{0, value}}}; }

    /// Wanders between -1 and 1, turning `turns` times, and ends where it began, as a loop needs.
    static Curve wandering(double turns, Random& random) {
        const auto count = static_cast<size_t>(std::max(2.0, turns));
        Curve curve;
        for (size_t i = 0; i < count; ++i)
            curve.points.push_back({progress(i, count), random.between(-1, 1)});
        curve.points.push_back({1, curve.points.front().value});
        return curve;
    }

    explicit operator bool() const { return !points.empty(); }

    double at(double position) const {
        const auto next = std::ranges::upper_bound(points, position, {}, &Point::position);
        if (next == points.begin()) return points.front().value;
        if (next == points.end()) return points.back().value;
        const Point& last = next[-1];
        return std::lerp(last.value, next->value,
                         (position - last.position) / (next->position - last.position));
    }
};

}  // namespace assets::sounds
