// The game's one clock advances in steps of 1/60 s, whatever the display does.
#pragma once

#include <chrono>

namespace ashvolo {

using namespace std::chrono_literals;

/// A span of game time; takes 250ms as well as 1.5s.
using Duration = std::chrono::duration<double, std::milli>;

inline constexpr int stepsPerSecond = 60;
inline constexpr double stepSeconds = 1.0 / stepsPerSecond;
inline constexpr Duration stepDuration{1000.0 / stepsPerSecond};

constexpr double toSeconds(Duration duration) {
    return duration.count() / 1000;
}

/// Whether `due` has come, forgiving the rounding of sixtieths.
constexpr bool hasReached(Duration now, Duration due) {
    return now + Duration{1e-4} >= due;
}

}  // namespace ashvolo
