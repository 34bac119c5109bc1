#include "minigames/house/fires.hpp"

#include "core/common.hpp"

namespace ashvolo::house {
namespace {

struct FireSpot {
    Point base;
    Point aim;  ///< The hose's target from which the water falls on it, whatever the shape of the screen.
};

constexpr std::array<FireSpot, 5> fireSpots{{
    {{120, 174}, {120, 179}},
    {{340, 229}, {350, 239}},
    {{250, 258}, {275, 253}},
    {{292, 160}, {302, 177}},
    {{220, 76}, {215, 100}},
}};

/// A finger this near the middle of a full-grown flame is on the fire.
constexpr double pointingDistance = 35;
constexpr Point flameMiddle{0, -25};

constexpr double growthPerStep = 1.01;
/// When water comes into a fire, and again when it leaves.
constexpr double shrinkPerContact = 0.95;
constexpr double smallestSize = 0.2;

}  // namespace

Fires::Fires(App& app) : Group(app.engine), app_(app), sound_(app.sounds) {
    sound_.start("fire");
    for (const FireSpot& spot : common::randomizeTable(app, fireSpots, count)) createFire(spot.base);
}

void Fires::createFire(Point spot) {
    const auto fire = add<Fire>();
    fire->moveTo(spot);
    fire->setSize(engine.random.real(0.5, 1));
    fire->addBody({.type = BodyType::fixed,
                   .shape = BoxShape{.size = {40, 40}, .center = {0, -20}},
                   .friction = 0.1,
                   .filter = {.category = collisionBit, .mask = collisionBit}});
    fire->onCollision([fire](const Collision&) { fire->setSize(fire->currentSize() * shrinkPerContact); });
    fires_.push_back(fire);
}

Point Fires::aimFor(Point finger) const {
    for (const auto& fire : fires_)
        if (distance(finger, fire->position() + flameMiddle) < pointingDistance)
            return std::ranges::find(fireSpots, fire->position(), &FireSpot::base)->aim;
    return finger;
}

void Fires::grow() {
    for (auto& fire : fires_) {
        fire->setSize(std::min(fire->currentSize() * growthPerStep, 1.0));
        if (fire->currentSize() >= smallestSize) continue;
        fire.remove();
        app_.sounds.play_sound("fireStop");
    }
    if (std::erase(fires_, Handle<Fire>()) > 0) sound_.fade(1 - shareOut(), 250ms);
}

}  // namespace ashvolo::house
