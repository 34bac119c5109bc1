/*
 * Brings the key out of its window once, then lets it bob until a touch reports it taken; the
 * owner answers with flyTo. Touches count only after the rise, and the first one alone is
 * reported.
 */
#include "minigames/livingroom/drawer_key.hpp"

#include <utility>

namespace ashvolo::livingroom {

DrawerKey::DrawerKey(App& app)
    : Group(app.engine), app_(app), key_(addImage("images/livingroom-key.png", {43, 70}, {0, 100})) {
    clip = Size{120, 120};
    moveTo({40, 92});
    key_->isVisible = false;
}

void DrawerKey::rise() {
    if (std::exchange(wasFound_, true)) return;
    key_->isVisible = true;
    key_->tween({.y = 0}, 500ms, easing::outSine).then([this] { offer(); });
}

void DrawerKey::offer() {
    app_.sounds.play_sound("showItem");
    bob();
    key_->onTouch([this](const Touch&) {
        if (!std::exchange(isTaken_, true)) onTaken();
        return true;
    });
}

void DrawerKey::bob() {
    // From 0 the key sinks to 5, then rises to -10, then goes back to 5, and so on.
    key_->tween({.y = key_->y <= 0 ? 5 : -10}, 1000ms, easing::inOutSine).then([this] { bob(); });
}

void DrawerKey::flyTo(Group& layer, const Node& target, Callback onArrival) {
    app_.sounds.play_sound("actionComplete");
    layer.insertInPlace(*key_);
    // The endless bobbing would otherwise go on changing y during the flight.
    key_->cancelTweens();
    const TweenTarget goal{.x = target.x, .y = target.y, .width = target.width(), .height = target.height()};
    key_->tween(goal, 1000ms, easing::inOutSine).then([this, onArrival] {
        key_.remove();
        onArrival();
    });
}

}  // namespace ashvolo::livingroom
