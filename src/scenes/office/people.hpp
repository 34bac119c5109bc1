// The two who are on duty: the player's own firefighter, and the dispatcher at the table.
#pragma once

#include "toolkit/spine_character.hpp"

namespace ashvolo::office {

class Hero final : public SpineCharacter {
public:
    explicit Hero(App& app);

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
};

}  // namespace ashvolo::office
