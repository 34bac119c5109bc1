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
    /// One step towards `targetX`; without one the carriers stand.
    void update(double dt, std::optional<double> targetX);

private:
    std::array<Handle<SpineCharacter>, 2> carriers() const { return {playerLeft_, playerRight_}; }
    void steer(std::optional<double> targetX);

    Handle<SpineCharacter> playerLeft_, playerRight_;
};

}  // namespace ashvolo::house
