/*
 * Carries a tool from the floor to the truck. Physics contacts keep overlaps_ up to date during a
 * drag, and the release in follow reads it: empty sends the tool back to rest_, anything else
 * loads it.
 */
#include "scenes/garage/floor_tool.hpp"

namespace ashvolo::garage {
namespace {

constexpr Size largest{108, 80};
/// Keeps the tool clear of the finger.
constexpr Point lift{0, -50};

}  // namespace

// A tool of 200 by 100 gets the smaller of 80/100 and 108/200, so 0.54; its centre then rests 27
// above foot, and its lower edge on it. initialScale_ has to stay declared before rest_, which is
// worked out from it.
FloorTool::FloorTool(App& app, const Tool& tool, Point foot, Group& shadows, Truck& truck)
    : Image(app.engine, tool.picture(), tool.size()),
      app_(app),
      truck_(truck),
      initialScale_(std::min(largest.height / tool.height, largest.width / tool.width)),
      rest_(foot - Point{0, tool.height * initialScale_ / 2}),
      shadow_(shadows.addImage("images/garage-item-shadow.png", {130, 53}, foot)) {
    shadow_->toBack();
    moveTo(rest_);
    setScale(initialScale_);
    addBody({.shape = BoxShape{{50, 50}}, .friction = 0.7, .isSensor = true, .isFixedRotation = true});
    onCollision([this](const Collision& collision) { onContact(collision); });
}

// A contact that begins while the door is shut is not recorded, even if the door opens later; the
// tool has to leave and come in again.
void FloorTool::onContact(const Collision& collision) {
    if (collision.phase == ContactPhase::ended)
        std::erase(overlaps_, &collision.other);
    else if (truck_.doorOpened())
        overlaps_.push_back(&collision.other);
}

void FloorTool::pickUp(const Touch& touch) {
    isDragged_ = true;
    takeFocus(touch);
    toFront();
    cancelTweens();
    tween({.scale = initialScale_ + 0.2}, 200ms);
    shadow_->tween({.alpha = 0}, 500ms, easing::inOutSine);
}

void FloorTool::follow(const Touch& touch) {
    moveTo(rest_ + (touch.position - touch.start) + lift);
    if (!touch.isOver()) return;
    isDragged_ = false;
    overlaps_.empty() ? glideBack() : load();
}

void FloorTool::glideBack() {
    tween({.x = rest_.x, .y = rest_.y, .scale = initialScale_}, 300ms, easing::outSine);
    shadow_->tween({.alpha = 1}, 500ms, easing::inOutSine);
}

void FloorTool::load() {
    isLoaded_ = true;
    removeBody();
    app_.sounds.play_sound("dropItem2", 0.8);
    tween({.x = 225, .y = 127, .scale = initialScale_ / 2}, 500ms, easing::outSine).then([this] {
        // From here the tool belongs to the interior, so {40, 0} is measured there, not in the
        // room.
        truck_.interior->insertInPlace(*this);
        truck_.truckDoor->toFront();
        tween({.x = 40, .y = 0}, 500ms, easing::inQuad).then(onLoaded);
    });
}

void FloorTool::hint() {
    if (isLoaded_) return;
    tween({.scale = initialScale_ + 0.1}, 100ms, easing::outSine);
    tween({.scale = initialScale_}, 500ms, easing::outBounce).delay(100ms);
}

}  // namespace ashvolo::garage
