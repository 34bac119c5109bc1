// Where things lie across the river: three lanes, numbered -1 to 1 from the left, between two banks.
#pragma once

#include <algorithm>

namespace ashvolo::boat {

inline constexpr double riverCenter = 240, boatLaneWidth = 100;

/// The value of a bank is the lane next to it.
enum class Bank { left = -1, right = 1 };

constexpr int laneBeside(Bank bank) {
    return static_cast<int>(bank);
}

constexpr int clampLane(int lane) {
    return std::clamp(lane, -1, 1);
}

constexpr double laneCenter(int lane) {
    return riverCenter + boatLaneWidth * lane;
}

/// The x that lies `distance` from the middle of the river towards a bank.
constexpr double towards(Bank bank, double distance) {
    return riverCenter + distance * laneBeside(bank);
}

}  // namespace ashvolo::boat
