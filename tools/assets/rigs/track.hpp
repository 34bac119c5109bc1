// A value, or a pair of values, that changes smoothly over an animation.
#pragma once

#include <array>
#include <vector>

namespace rigs {

using Pair = std::array<double, 2>;

struct Key {
    double time = 0;
    Pair value{};
};

struct Track {
    std::vector<Key> keys;  ///< At least one, in order of time.
    double period = 0;      ///< The length of the loop; 0 holds the first and last values instead.
    double delay = 0;

    /// Flows through the keys without overshooting them, slowing down wherever the value turns back.
    Pair at(double time) const;
};

/// The fewest of `samples` that, joined by straight lines, stay within `tolerance` of them all.
std::vector<Key> simplify(const std::vector<Key>& samples, double tolerance);

}  // namespace rigs
