// All that follows the finger: the ladder, the climber on it, the firefighter who holds it, and the basket
// for the rescued cats.
#pragma once

#include "minigames/cat/climber.hpp"

namespace ashvolo::cat {

class Ladder : public Group {
public:
    explicit Ladder(App& app);

    Handle<Climber> climber;

    /// One step towards `targetX`; without one the ladder stands.
    void follow(std::optional<double> targetX);
    /// Where the ladder must stand for the climber to be under `target`, which is on the stage.
    double placeUnder(Point target) const { return x + target.x - climber->toStage().x; }
    /// There is room for five.
    void putInBasket(const std::string& colour);
    void update(double dt);

private:
    Handle<SpineCharacter> ladderHolder_;
    Handle<Group> coughtCats_;
};

}  // namespace ashvolo::cat
