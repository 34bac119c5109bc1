// The rescue net and the two firefighters who carry it.
#pragma once

#include "toolkit/spine_character.hpp"

namespace ashvolo::house {

class Net : public Group {
public:
    explicit Net(App& app);

    /// Whether the player steers it. It walks in and out by itself.
    bool allowMovement = false;

    /// Takes the net from the player until something allows movement again.
    Tween walkTo(double targetX, Duration duration, Easing easing);
    /// One step towards `fingerX`; without a finger the carriers stand. Answers the step, which is 0
    /// while movement is not allowed.
    double steer(std::optional<double> fingerX);
    /// Advances the carriers, who stride as fast as `step`, the net's latest, asks.
    void animate(double dt, double step);
    /// Both carriers at once, when a finger is lifted while the player steers.
    void stand();

private:
    std::array<Handle<SpineCharacter>, 2> carriers() const { return {playerLeft_, playerRight_}; }

    Handle<SpineCharacter> playerLeft_, playerRight_;
};

}  // namespace ashvolo::house
