// One kid of the living room: it peeks out and ducks until the flashlight first leads it, then walks its
// path to the left edge for as long as the beam is on it.
#pragma once

#include <span>

#include "toolkit/spine_character.hpp"

namespace ashvolo::livingroom {

enum class SofaSide { behind, inFront };

struct PathPoint {
    Point position;
    double xScale;  ///< Negative faces right.
    SofaSide side;  ///< On the way to the next point.
};

struct KidPlan {
    Point start;
    double rotation;
    BoxShape body;  ///< What the beam must touch.
    std::span<const PathPoint> walkPath;
};

/// The kids and the sofa are the only children of their parent: a kid changes sides by its drawing order.
class Kid : public SpineCharacter {
public:
    Kid(App& app, const KidPlan& plan, const char* skin);

    bool canHide() const { return state_ == State::hiding; }
    /// Neither running off nor gone for good.
    bool isWaiting() const { return state_ == State::hiding || state_ == State::led; }
    bool canWalk() const { return isVisible && walkPathIndex_ + 1 < walkPath_.size(); }

    void peekOrDuck();
    void lookSad();
    /// Looks left and right by the game's `clock`, in seconds.
    void turnToAndFro(double clock);
    void walk(double dt);
    /// Runs out of sight on the left.
    void runOff(Callback onGone);

    /// Hides at the start of the path, as another child.
    void comeBack(const char* skin);
    void leaveForGood();

private:
    enum class State { hiding, led, runningOff, retired };

    void goTo(SofaSide side);

    std::span<const PathPoint> walkPath_;
    size_t walkPathIndex_ = 0;
    State state_ = State::hiding;
    Tween peeking_;
};

}  // namespace ashvolo::livingroom
