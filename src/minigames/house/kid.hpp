// A kid of the burning house: waits at a window, jumps, bounces off the net and runs to safety.
#pragma once

#include "toolkit/spine_character.hpp"

namespace ashvolo::house {

class Kid : public SpineCharacter {
public:
    enum class Status { pooled, atWindow, jumping, bounced };

    Kid(App& app, std::string_view skin);

    Status status() const { return status_; }
    int windowIndex() const { return windowIndex_; }

    void appearAt(Point feet, int windowIndex);
    void jump();
    /// `onSaved` runs when the kid starts to run.
    void bounce(Callback onSaved);
    /// Hides the kid, who then touches nothing.
    void pool();

    void tick(double dt);

private:
    void faceEitherWay();

    Status status_ = Status::pooled;
    int windowIndex_ = 0;
};

}  // namespace ashvolo::house
