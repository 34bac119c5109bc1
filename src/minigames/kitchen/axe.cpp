/*
 * Fastens the axe's picture to a beam and repeats swing() and chop() as a chain of tweens, until
 * the beam falls or the axe is let go. Meanwhile the tool itself stays put and just its picture
 * moves. snappedTo_ names the beam and also blocks both following and snapping to another.
 */
#include "minigames/kitchen/axe.hpp"

namespace ashvolo::kitchen {
namespace {

constexpr Size pictureSize{46, 100};
// The grip lies 0.3 of the height below the middle, which takes the blade's y from -35 to -65.
constexpr double gripAnchor = 0.8;
/// From the grip.
constexpr Point blade{10, -35 - (gripAnchor - 0.5) * pictureSize.height};
/// Where the grip must be, from a point of the beam, for the blade to land on that point.
constexpr Point stance{-56, 10};
constexpr double swingAngle = 75;
constexpr Duration recoveryTime = 500ms;

}  // namespace

Axe::Axe(App& app, const Place& place)
    : KitchenTool(app, place, CircleShape{10}), picture_(addImage("images/axe.png", pictureSize)) {
    picture_->anchor.y = gripAnchor;
}

void Axe::follow(Point dragPoint) {
    if (!snappedTo_) moveTo(dragPoint);
}

void Axe::onMeet(Node& other) {
    auto* beam = dynamic_cast<Beam*>(other.parent());
    if (!beam || beam->isFalling() || snappedTo_) return;
    snappedTo_ = *beam;
    // The picture's place is relative to the tool. With the tool at (320, 210) and the nearest
    // axis point at (300, 200), the grip goes to (-76, 0).
    const Point grip = beam->closestPointOnAxis(position()) - position() + stance;
    picture_->cancelTweens();
    picture_->tween({.x = grip.x, .y = grip.y}, 200ms).then([this] { swing(); });
}

void Axe::onLetGo() {
    resetCutting();
    KitchenTool::onLetGo();
}

void Axe::swing() {
    picture_->tween({.rotation = swingAngle}, 200ms, easing::inQuad).delay(100ms).then([this] { chop(); });
}

void Axe::chop() {
    app.sounds.play_sound("axe");
    snappedTo_->addWoodChop(picture_->toStage(blade));
    if (snappedTo_->isFalling()) return resetCutting();
    picture_->tween({.rotation = 0}, recoveryTime, easing::inQuad).then([this] { swing(); });
}

void Axe::resetCutting() {
    snappedTo_ = {};
    // Each step of the chain starts when the last tween ends, so this also keeps chop() from
    // running without a beam.
    picture_->cancelTweens();
    picture_->tween({.x = 0, .y = 0, .rotation = 0}, recoveryTime, easing::inQuad);
}

}  // namespace ashvolo::kitchen
