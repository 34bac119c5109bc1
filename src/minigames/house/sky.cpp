/*
 * Sets up a backdrop with three clouds and two birds at random places and speeds, then keeps them
 * drifting sideways. Clouds and birds share one list of nodes with signed speeds, so update()
 * treats them alike and brings each one that has left the screen back in from the opposite side.
 */
#include "minigames/house/sky.hpp"

#include "platform/engine.hpp"

namespace ashvolo::house {
namespace {

Sheet birdSprites() {
    return {.file = "images/birdSprites.png",
            .frames = Sheet::grid(2, 2, {100, 90}),
            .sequences = {{.name = "fly", .frames = {1, 2, 1, 2, 1, 2, 1, 1, 1, 1}, .time = 1000ms}}};
}

}  // namespace

Sky::Sky(Engine& engine) : Group(engine) {
    addImage("images/country-sky-bcg.png", {704, 360}, Screen::center);
    addCloud("images/cloud1.png", {68, 37});
    addCloud("images/cloud2.png", {152, 65});
    addCloud("images/cloud3.png", {390, 157});
    addBird(1);
    addBird(2);
}

void Sky::addCloud(const File& file, Size size) {
    Random& random = engine.random;
    const auto cloud = addImage(file, size, {random.integer(-200, 600), random.integer(1, 120)});
    cloud->setScale(random.real(0.3, 0.35));
    drifters_.push_back({cloud, random.real(1, 4)});
}

void Sky::addBird(int number) {
    Random& random = engine.random;
    const auto bird = addSprite(birdSprites(), {random.real() * engine.screen.width(), randomHeight()});
    // Bird 1 flies at 60 to 66 units per second, bird 2 at 120 to 132.
    const double speed = random.real(30, 33) * 2 * number;
    const int heading = random.oneIn(3) ? -1 : 1;
    bird->setScale(0.3);
    bird->xScale *= heading;
    bird->play();
    drifters_.push_back({bird, speed * heading});
}

double Sky::randomHeight() {
    return engine.random.real() * 0.3 * engine.screen.height();
}

void Sky::update(double dt) {
    const double width = engine.screen.width();
    for (const auto& [node, velX] : drifters_) {
        node->x += velX * dt;
        // On a screen 500 wide, a drifter heading right goes back to -150 once it passes 600. The
        // test of the sign matters: a bird put at 1.3 widths to fly left is already beyond 1.2.
        if (velX > 0 && node->x > 1.2 * width) node->moveTo({-0.3 * width, randomHeight()});
        if (velX < 0 && node->x < -0.2 * width) node->moveTo({1.3 * width, randomHeight()});
    }
}

}  // namespace ashvolo::house
