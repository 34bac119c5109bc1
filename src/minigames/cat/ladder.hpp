// All that follows the finger: the ladder, the climber on it, the firefighter who holds it, and the basket
// for the rescued cats.
#pragma once

#include "minigames/cat/climber.hpp"

namespace ashvolo::cat {

class Ladder : public Group {
public:
    explicit Ladder(App& app);

    Handle<Climber> climber;

    /// One step towards the finger; without one the ladder stands.
    void follow(std::optional<Point> finger);
    /// There is room for five.
    void putInBasket(const std::string& colour);
    void update(double dt);

private:
    Handle<SpineCharacter> ladderHolder_;
    Handle<Group> coughtCats_;
};

}  // namespace ashvolo::cat
