/*
 * Builds the things beside and in the water, with the pictures, places and bodies that the boat
 * reacts to. Bodies reach into the lane next to their bank, so a boat elsewhere passes without a
 * contact. Houses and obstacles are used again: a house has a body from shelter to vacate, and an
 * obstacle's is switched on by block.
 */
#include "minigames/boat/scenery.hpp"

#include "core/common.hpp"

namespace ashvolo::boat {
namespace {

using Houses = std::array<HouseDefinition, 5>;

// The offsets point towards the river, so x is negative on the right bank and positive on the
// left.
constexpr Houses rightBankHouses{{
    {"images/boat-house1.png", {-40, 50}},
    {"images/boat-house2.png", {-65, 50}},
    {"images/boat-house3.png", {-70, -20}},
    {"images/boat-house4.png", {-55, 50}},
    {"images/boat-house5.png", {-70, 10}},
}};

constexpr Houses leftBankHouses{{
    {"images/boat-house6.png", {70, 45}},
    {"images/boat-house7.png", {50, 70}},
    {"images/boat-house8.png", {65, 50}},
    {"images/boat-house9.png", {40, 60}},
    {"images/boat-house11.png", {65, -10}},
}};

constexpr std::array<ObstacleDefinition, 3> obstacles{{
    {"images/boat-car-red.png", {50, 45}},
    {"images/boat-car-blue.png", {50, 45}},
    {"images/boat-bark.png", {50, 27}},
}};

}  // namespace

BodyDefinition riverBody(BodyType type, decltype(BodyDefinition::shape) shape, bool isSensor) {
    return {.type = type,
            .shape = std::move(shape),
            .friction = 0.7,
            .isSensor = isSensor,
            .isFixedRotation = true};
}

House::House(Engine& engine, Bank side)
    : House(engine, side, engine.random.pick(side == Bank::left ? leftBankHouses : rightBankHouses)) {}

House::House(Engine& engine, Bank side, const HouseDefinition& houseDef)
    : Image(engine, houseDef.image, Size{200, 200}), side(side), houseDef_(houseDef) {
    x = towards(side, 210);
}

void House::shelter(Kid& stranded) {
    kid = stranded;
    // On the right bank the house is at 450 and the dock spans 340 to 420. A boat in lane 1
    // reaches from 310 to 370 and touches it; one in the middle ends at 270.
    const BoxShape dock{{80, 60}, {-70 * laneBeside(side), houseDef_.kidOffset.y}};
    addBody(riverBody(BodyType::dynamic, dock, false));
}

void House::vacate() {
    kid = {};
    removeBody();
}

Obstacle::Obstacle(Engine& engine) : Obstacle(engine, engine.random.pick(obstacles)) {}

Obstacle::Obstacle(Engine& engine, const ObstacleDefinition& kind) : Image(engine, kind.image, kind.size) {
    const PolygonShape outline{{{0, -30}, {40, -5}, {40, 40}, {-40, 40}, {-40, -5}}};
    addBody(riverBody(BodyType::dynamic, outline, true));
}

void Obstacle::block(int lane, double atY) {
    disabledLane_ = lane;
    moveTo({laneCenter(lane), atY});
    // Switched on after the move, so that no contact arises at the place where the obstacle was
    // last used.
    body().setActive(true);
}

Pier::Pier(Engine& engine, Bank side, double y)
    : Image(engine, side == Bank::left ? "images/boat-exit-left.png" : "images/boat-exit.png",
            Size{275, 200}),
      side(side) {
    moveTo({towards(side, 200), y});
    // On the right bank the body begins at 310, again within reach of the near lane alone.
    addBody(riverBody(BodyType::dynamic, BoxShape{{260, 20}}, false));
}

std::vector<Point> Pier::wayAshore() const {
    const int inland = laneBeside(side);
    // For the right bank these are x 390, 440 and 550: the spot where the kid lands, the middle of
    // the pier, and a place well up the bank.
    return {{x - 50 * inland, y}, {x, y}, {x + 110 * inland, y}};
}

Tree::Tree(Engine& engine)
    : Image(engine, fmt::format("images/boat-tree{}.png", engine.random.integer(1, 2)), Size{37, 36}) {}

}  // namespace ashvolo::boat
