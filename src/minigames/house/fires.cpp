/*
 * Treats a fire's size as its life. Growth and water pull it opposite ways, and putOutSmallFires()
 * removes what has become too small and lowers the crackle. The owner calls grow() and then
 * putOutSmallFires() in each step.
 */
#include "minigames/house/fires.hpp"

#include "core/common.hpp"

namespace ashvolo::house {
namespace {

constexpr std::array<Point, 5> fireSpots{{{120, 174}, {340, 229}, {250, 258}, {292, 160}, {220, 76}}};

// One contact with water takes just over five steps to grow back.
constexpr double growthPerStep = 1.01;
/// When water comes into a fire, and again when it leaves.
constexpr double shrinkPerContact = 0.95;
// Without growth, a fire of full size would need 32 contacts to get below this.
constexpr double smallestSize = 0.2;

}  // namespace

Fires::Fires(App& app) : Group(app.engine), app_(app), sound_(app.sounds) {
    sound_.start("fire");
    for (const Point spot : common::randomizeTable(app, fireSpots, count)) createFire(spot);
}

void Fires::createFire(Point spot) {
    const auto fire = add<Fire>();
    fire->moveTo(spot);
    // Starts well above smallestSize, so no fire goes out before water has reached it.
    fire->setSize(engine.random.real(0.5, 1));
    fire->addBody({.type = BodyType::fixed,
                   .shape = BoxShape{.size = {40, 40}, .center = {0, -20}},
                   .friction = 0.1,
                   .filter = {.category = collisionBit, .mask = collisionBit}});
    fire->onCollision([fire](const Collision&) { fire->setSize(fire->currentSize() * shrinkPerContact); });
    fires_.push_back(fire);
}

void Fires::grow() {
    for (const auto& fire : fires_) fire->setSize(std::min(fire->currentSize() * growthPerStep, 1.0));
}

int Fires::putOutSmallFires() {
    for (auto& fire : fires_) {
        if (fire->currentSize() >= smallestSize) continue;
        // Only empties the handle; the erase below drops the empty ones, so the list doesn't
        // change while it is walked.
        fire.remove();
        app_.sounds.play_sound("fireStop");
    }
    const auto putOut = static_cast<int>(std::erase(fires_, Handle<Fire>()));
    if (putOut > 0) fadeSoundToFiresLeft();
    return putOut;
}

void Fires::fadeSoundToFiresLeft() {
    // Needs the list already shortened: with one fire of three gone the volume goes to 2/3.
    sound_.fade(1 - shareOut(), 250ms);
}

}  // namespace ashvolo::house
