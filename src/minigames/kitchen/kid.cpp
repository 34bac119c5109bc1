/*
 * Plays a trapped kid, who sits, waves or cries at random until one of the two leave methods
 * starts the walk out to the left. Both walks are chains in which the end of one step starts the
 * next, and both end in vanish. isWalking_ is set as the chain begins and is never cleared.
 */
#include "minigames/kitchen/kid.hpp"

#include "core/common.hpp"
#include "minigames/shared/trapped_kids.hpp"

namespace ashvolo::kitchen {
namespace {

constexpr const char* sitting = "sit-kid-idle";
constexpr Duration shortWalk = 4s, longWalk = 7s, tableWalk = 5s;
constexpr double tableWalkEnd = -100;

}  // namespace

Kid::Kid(App& app, const char* skin, Point place, double scale, Callback onSaved)
    : SpineCharacter(app, sitting), onSaved_(std::move(onSaved)) {
    skeleton->setSkin(skin);
    moveTo(place);
    setScale(scale);
    playAnimations({sitting, sitting, sitting, "sit-kid-wave", sitting, "sit-kid-idle-cry"}, Order::random);
}

void Kid::leaveCupboard() {
    isWalking_ = true;
    setPose("sit-kid", Start::now, Play::once);
    // The way out is to the left, so a kid from the right half gets 7 s rather than 4.
    const Duration walkTime = x > Screen::center.x ? longWalk : shortWalk;
    tween({.x = x + 10, .y = y + 10, .scale = 0.6}, 300ms).then([this, walkTime] {
        setPose(POSE_JUMP);
        playKidSaved(app);
        after(500ms, [this, walkTime] { walkFromCupboard(walkTime); });
    });
}

void Kid::walkFromCupboard(Duration walkTime) {
    setPose(POSE_WALKING);
    // From (188, 255), for example, the path runs by (168, 285), (138, 285) and (118, 315), then
    // past the left edge.
    const std::vector<Point> path{
        {x - 20, y + 30}, {x - 50, y + 30}, {x - 70, y + 60}, {outOfSight(), y + 60}};
    common::moveAlongPath(*this, path, walkTime, false, [this] { vanish(); });
}

void Kid::leaveTable() {
    isWalking_ = true;
    playKidSaved(app);
    setPose(POSE_WALKING, Start::now);
    tween({.y = y + 20, .scale = 0.7}, 500ms).then([this, startY = y] {
        // With the left edge at 0 the goal is -100; with the edge at -80 it is -130.
        tween({.x = std::min(tableWalkEnd, outOfSight()), .y = startY}, tableWalk).then([this] { vanish(); });
    });
}

double Kid::outOfSight() const {
    return engine.screen.left() - 50;
}

void Kid::vanish() {
    // Removal comes first: the room's onSaved drops the handles that have become empty, and this
    // kid's has to be one of them.
    remove();
    onSaved_();
}

}  // namespace ashvolo::kitchen
