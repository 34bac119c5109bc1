/*
 * Gives the wrench, the towel and the oil extinguisher their effect on the room. Wrench and towel
 * act when they are let go, on what they touch at that moment, while the extinguisher works for as
 * long as it touches the oil fire.
 */
#include "minigames/kitchen/small_tools.hpp"

#include "core/common.hpp"

namespace ashvolo::kitchen {
namespace {

constexpr double wrenchSwing = 20;

/// Null for anything but a fire of that fuel.
Blaze* asBlaze(Node& node, Fuel fuel) {
    auto* blaze = dynamic_cast<Blaze*>(&node);
    return blaze && blaze->fuel == fuel ? blaze : nullptr;
}

}  // namespace

Wrench::Wrench(App& app, const Place& place, GasLeak& leak)
    : KitchenTool(app, place, CircleShape{25}),
      leak_(leak),
      picture_(addImage("images/wrench.png", {63, 93})) {}

void Wrench::onLetGo() {
    // canBeClosed also asks for an open door, so a wrench dropped on a shut cupboard is handled
    // like any other miss.
    if (leak_.canBeClosed() && common::tableContains(touching(), Handle(leak_.valve())))
        closeValve();
    else
        KitchenTool::onLetGo();
}

void Wrench::closeValve() {
    leak_.turnValve();
    // The picture swallows touches until the swings are over, so the wrench can't be picked up
    // halfway; stopSmoke then completes what turnValve began.
    const auto finish = [this, busy = picture_->swallowTouches()]() mutable {
        busy.cancel();
        leak_.stopSmoke();
        glideHome([this] { showShadow(); });
    };
    tween({.rotation = -wrenchSwing}, 250ms);
    // The delay lets the first tween reach -20 before the swings start.
    tween({.rotation = wrenchSwing}, 500ms, easing::continuousLoop).delay(250ms).repeat(3).then(finish);
}

Towel::Towel(App& app, const Place& place, Fires& fires)
    : KitchenTool(app, place, CircleShape{25}), fires_(fires) {
    addImage("images/towel.png", {72, 100});
}

void Towel::onLetGo() {
    for (const auto& other : touching())
        if (Blaze* panFire = asBlaze(*other, Fuel::pan)) fires_.smother(*panFire);
    KitchenTool::onLetGo();
}

OilExtinguisher::OilExtinguisher(App& app, const Place& place)
    : KitchenTool(app, place, BoxShape{{20, 20}}),
      extinguisher_(add<Extinguisher>(app, Size{100, 100}, Point{23, 17})) {}

void OilExtinguisher::onMeet(Node& other) {
    if (Blaze* oilFire = asBlaze(other, Fuel::oil)) {
        // Fires::update does the shrinking: from 0.8 at 0.1 per second the fire is out after about
        // 7.9 s of contact.
        oilFire->fireState = FireState::shrinking;
        extinguisher_->startExtinguishing();
    }
}

void OilExtinguisher::onPart(Node& other) {
    if (Blaze* oilFire = asBlaze(other, Fuel::oil)) {
        // Taken away too early, the fire grows back towards its initial size.
        oilFire->fireState = FireState::settling;
        extinguisher_->stopExtinguishing();
    }
}

}  // namespace ashvolo::kitchen
