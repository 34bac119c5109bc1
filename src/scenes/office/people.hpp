// The two who are on duty: the player's own firefighter, and the dispatcher at the table. Each is touched
// on an area of its own, because the empty corners of their pictures reach over the red button and the props.
#pragma once

#include "toolkit/spine_character.hpp"

namespace ashvolo::office {

class Hero final : public SpineCharacter {
public:
    explicit Hero(App& app);

    const Handle<Shape> touchArea = addTouchArea({100, 196}, {0, -98});

    /// Leaps to the pole and drops through the hole in the floor.
    void runToPole(Callback onGone);
    bool isRunningToPole() const { return isRunningToPole_; }

private:
    void startFallingDown();

    Callback onGone_;
    bool isRunningToPole_ = false;
    /// The fall waits for both: the end of the leap, and the animation's top.
    bool jumpFinished_ = false, fallingPose_ = false;
};

class Dispatcher final : public SpineCharacter {
public:
    explicit Dispatcher(App& app);

    const Handle<Shape> touchArea = addTouchArea({110, 190}, {5, -95});
};

}  // namespace ashvolo::office
