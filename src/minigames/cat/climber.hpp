// The player's firefighter on the ladder, who climbs to the cat's height unasked and carries it down.
#pragma once

#include "toolkit/spine_character.hpp"

namespace ashvolo::cat {

class Climber : public SpineCharacter {
public:
    explicit Climber(App& app);

    bool hasCat() const { return hasCat_; }

    /// One step towards the height of `target`, which is on the stage.
    void climbTowards(Point target);
    void rest() { setPose(POSE_STANDING_ON_LADDER); }
    void carryDown(const std::string& colour, Callback onDown);

private:
    bool hasCat_ = false;
};

}  // namespace ashvolo::cat
