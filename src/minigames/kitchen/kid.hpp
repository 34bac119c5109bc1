// A kid who sits in a cupboard or under the table until someone shows the way out.
#pragma once

#include "toolkit/spine_character.hpp"

namespace ashvolo::kitchen {

class Kid : public SpineCharacter {
public:
    /// `onSaved` runs when the kid has walked off the screen and is gone.
    Kid(App& app, const char* skin, Point place, double scale, Callback onSaved);

    bool isWalking() const { return isWalking_; }
    void leaveCupboard();
    void leaveTable();

private:
    void walkFromCupboard(Duration walkTime);
    double outOfSight() const;
    void vanish();

    Callback onSaved_;
    bool isWalking_ = false;
};

}  // namespace ashvolo::kitchen
