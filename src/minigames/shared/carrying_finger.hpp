// The one finger that carries something without taking the touch focus. Its touches arrive through the
// scene's background, so whatever lies above that can swallow its release: ask hasLeft() every step.
#pragma once

#include "platform/input.hpp"

namespace ashvolo {

class CarryingFinger {
public:
    explicit CarryingFinger(const Touch& press) : finger_(press.finger) {}

    bool made(const Touch& touch) const { return touch.finger == finger_; }
    bool hasLeft(const Input& input) const { return !input.isDown(finger_); }

private:
    int finger_;
};

}  // namespace ashvolo
