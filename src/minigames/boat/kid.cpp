/*
 * Animates a kid through tweens of its scale, rotation and position, while update turns it every
 * frame according to its flags. Waiting on a house it hops and faces the boat, and aboard it faces
 * the latest pier. A leap ends in a callback, from which the caller moves the kid to its next
 * parent or sends it walking.
 */
#include "minigames/boat/kid.hpp"

#include "core/common.hpp"
#include "minigames/boat/lanes.hpp"

namespace ashvolo::boat {
namespace {

constexpr double defaultScale = 0.27, hopScale = defaultScale + 0.03, leapScale = defaultScale + 0.05;
constexpr Duration hopPeriod = 1200ms;

Sheet drawSheet(Random& random) {
    return {.file = fmt::format("images/boat-resquee{}.png", random.integer(1, 3)),
            .frames = Sheet::grid(3, 3, {128, 128}),
            .sequences = {{"stand", {1}, 100ms}, {"walk", {2, 3}, 500ms}, {"jump", {2}, 100ms}}};
}

/// The rotation at which a kid, who is drawn heading up, faces that way.
double facing(Point from, Point to) {
    return common::normalizeAngle(common::vectorAngle(from, to) + 90);
}

}  // namespace

SosBubble::SosBubble(Engine& engine, Point kid) : Group(engine) {
    // On the right bank, a kid at x 380 gets its bubble at 403, away from the river, with the
    // cloud mirrored.
    const int outwards = kid.x > riverCenter ? 1 : -1;
    moveTo(kid + Point{23 * outwards, -20});
    addImage("images/dispatch-cloud.png", {50, 41.5})->xScale = -outwards;
    addImage("images/sos.png", {30, 15}, {0, -2})->rotation = -10;  // Level in the tilted view.
    tween({.scale = 1.1}, 500ms, easing::continuousLoop).repeat(forever);
}

Kid::Kid(Engine& engine, Point position) : Sprite(engine, drawSheet(engine.random)) {
    moveTo(position);
    setScale(defaultScale);
}

void Kid::update(const Node& boat, const Node* latestPier) {
    if (drawAttention) jump();
    if (lookAtBoat) {
        rotation = facing(position(), boat.position());
    } else if (lookAtPier && latestPier) {
        // Not normalised, so a pier level with the boat or behind it, on either bank, turns the kid to
        // the boat's right.
        const double towardsPier = common::vectorAngle(boat.position(), latestPier->position()) + 90;
        rotation = std::clamp(towardsPier, -90.0, 90.0);
    }
}

void Kid::jump() {
    if (jumping_) return;
    // The empty timer only marks the time. The hops fill 0 to 300 and 450 to 750 ms, and the rest
    // up to 1200 is a pause, so update can ask for a hop every frame.
    jumping_ = after(hopPeriod, [] {});
    for (const Duration start : {0ms, 450ms}) {
        tween({.scale = hopScale}, 150ms).delay(start);
        tween({.scale = defaultScale}, 150ms).delay(start + 150ms);
    }
}

void Kid::jumpOnPosition(Point target, Callback onLanded) {
    // The peak lies at 70% of the way and is reached after 490 of the 700 ms in the air, so rise
    // and fall have the same average speed.
    const Point peak = position() + (target - position()) * 0.7;
    bubble.remove();
    // The caller must have cleared the flag that turns the kid, or update would overwrite this
    // rotation.
    tween({.rotation = facing(position(), target)}, 150ms, easing::inOutSine).then([this] {
        setSequence("jump");
        play();
    });
    tween({.x = peak.x, .y = peak.y, .scale = leapScale}, 490ms, easing::inSine).delay(150ms);
    tween({.x = target.x, .y = target.y, .scale = defaultScale}, 210ms, easing::outSine)
        .delay(640ms)
        .then([this, onLanded = std::move(onLanded)] {
            setSequence("stand");
            if (onLanded) onLanded();
        });
}

void Kid::walkAlongPath(const std::vector<Point>& points, Duration duration, Callback onArrived) {
    common::moveAlongPath(*this, points, duration, true, std::move(onArrived));
    setSequence("walk");
    play();
}

}  // namespace ashvolo::boat
