/*
 * Carries one kid from hiding, through being led and running off, either back into hiding or into
 * retirement; the caller decides when, and the state tells it what the kid is free to do. walk()
 * goes on from a stored path index, so a kid that the beam leaves stays where it is and continues
 * from there when it is lit again.
 */
#include "minigames/livingroom/kid.hpp"

#include "core/common.hpp"

namespace ashvolo::livingroom {
namespace {

constexpr double kidScale = 0.6;
constexpr double walkSpeed = 70;
constexpr Duration peekTime = 300ms, runOffTime = 1000ms;

}  // namespace

Kid::Kid(App& app, const KidPlan& plan, const char* skin) : SpineCharacter(app), walkPath_(plan.walkPath) {
    skeleton->setSkin(skin);
    moveTo(plan.start);
    rotation = plan.rotation;
    xScale = walkPath_.front().xScale;
    yScale = kidScale;
    addBody({.type = BodyType::fixed, .shape = plan.body, .friction = 0.7});
    lookSad();
}

void Kid::peekOrDuck() {
    const double uprightX = walkPath_.front().xScale;
    const double duckedX = uprightX - 0.1, duckedY = kidScale - 0.3;
    if (isVisible) {
        peeking_ = tween({.xScale = duckedX, .yScale = duckedY}, peekTime, easing::inOutSine);
        peeking_.then([this] { isVisible = false; });
    } else {
        xScale = duckedX;
        yScale = duckedY;
        isVisible = true;
        peeking_ = tween({.xScale = uprightX, .yScale = kidScale}, peekTime, easing::inOutSine);
    }
}

void Kid::lookSad() {
    playAnimations({"standing-kid-sad", "standing-kid-scared", "standing-kid-worried"}, Order::random);
}

void Kid::turnToAndFro(double clock) {
    // Keeps the size and takes the sign from the sine, so the kid turns about every 0.63 seconds
    // (pi / 5).
    xScale = std::copysign(xScale, std::sin(5 * clock));
}

void Kid::walk(double dt) {
    state_ = State::led;
    peeking_.cancel();  // A duck that ran its course would hide a kid that never peeks out again.

    // Needs canWalk() to be true, or the next point would lie past the end of the path.
    const PathPoint& from = walkPath_[walkPathIndex_];
    const PathPoint& to = walkPath_[walkPathIndex_ + 1];
    const Point leg = to.position - from.position;
    // Two equal points, as at {420, 250} on the way around the sofa, would give a length of 0 to
    // divide by. Such a leg counts as done at once, which flips xScale from -0.6 to 0.6 in one
    // step.
    const bool turnsOnTheSpot = leg == Point{};
    if (!turnsOnTheSpot) moveTo(position() + leg * (walkSpeed * dt / leg.length()));
    const double share =
        turnsOnTheSpot ? 1 : std::min(distance(from.position, position()) / leg.length(), 1.0);
    if (share >= 1) ++walkPathIndex_;

    goTo(from.side);
    xScale = common::lerp(share, from.xScale, to.xScale);
    // Undoes the squash that a cancelled duck or peek leaves behind.
    yScale = kidScale;
    rotation = 0;
    setPose(POSE_WALKING, Start::now);
}

void Kid::runOff(Callback onGone) {
    // The kid is no longer waiting, so it can't be led or sent off a second time on its way out.
    state_ = State::runningOff;
    setPose(POSE_WALKING, Start::now);
    playAnimations({});
    tween({.x = engine.screen.left() - 100}, runOffTime).then(std::move(onGone));
}

void Kid::comeBack(const char* skin) {
    const PathPoint& first = walkPath_.front();
    state_ = State::hiding;
    walkPathIndex_ = 0;
    isVisible = false;
    moveTo(first.position);
    xScale = first.xScale;
    goTo(first.side);
    skeleton->setSkin(skin);
    lookSad();
}

void Kid::leaveForGood() {
    state_ = State::retired;
    isVisible = false;
    removeBody();
}

void Kid::goTo(SofaSide side) {
    side == SofaSide::behind ? toBack() : toFront();
}

}  // namespace ashvolo::livingroom
