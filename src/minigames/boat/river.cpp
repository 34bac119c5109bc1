/*
 * Shifts the whole river down as the boat goes up, so that the boat keeps its height in the view,
 * and takes back what slides out below. A frame clears the scenery and updates the kids, then
 * advance moves the boat, and after every 195 units or so a house or a pier is set out 400 ahead
 * of it. Houses, obstacles, trees and wake rings wait in pools for their next use, while kids and
 * piers are removed. The two tiles must stay the first children, since the clearing skips that
 * many.
 */
#include "minigames/boat/river.hpp"

namespace ashvolo::boat {
namespace {

constexpr Size tileSize{750, 500};
constexpr double boatBelowCenter = 100, spawnAhead = 400, distanceToSpawnDefault = 195;
constexpr int spawnsPerPier = 5;
/// Below these lines of the stage a thing is out of sight.
constexpr double passedY = 500, tilePassedY = 1.3 * tileSize.height;
/// Places in the drawing order, just above the two tiles.
constexpr size_t waterLevel = 2, obstacleLevel = 3;

constexpr std::array<Point, 10> treeOffsets{{{-70, -60},
                                             {-23, -60},
                                             {-28, -25},
                                             {-80, -25},
                                             {-80, 20},
                                             {20, 15},
                                             {-25, 45},
                                             {50, 35},
                                             {-75, 60},
                                             {5, 70}}};

Point groveOpposite(Bank bank, double y) {
    // The negative distance crosses the river: for the right bank, 240 - 250 puts the trees around
    // x -10, on the left.
    return {towards(bank, -250), y};
}

}  // namespace

River::River(App& app) : Group(app.engine), elapsedDistance_(distanceToSpawnDefault) {
    moveTo(Point{} - Screen::center);
    tiles_ = {addImage("images/boat-bcg.png", tileSize, Screen::center),
              addImage("images/boat-bcg.png", tileSize, Screen::center - Point{0, tileSize.height})};
    // Tilted edges are smoothed, so tiles that only met would show a hairline.
    for (const auto& tile : tiles_) tile->resize({tileSize.width, tileSize.height + 2});
    // The boat must exist before the first house, whose place and bubble depend on it.
    boat = add<Boat>(app);
    spawnHouse();
}

void River::updateScenery() {
    for (const auto& tile : tiles_)
        if (tile->toStage().y > tilePassedY) tile->y -= 2 * tileSize.height;

    const Transform view = stageTransform();
    std::vector<Node*> passed;
    for (const auto& child : children().subspan(tiles_.size()))
        if (child->isVisible && (view * child->position()).y > passedY) passed.push_back(child.get());
    // Done after the scan, because recycling can remove children from the very list being scanned.
    // Kids aboard are the boat's children, so the scan does not meet them.
    for (Node* node : passed) recycle(*node);

    std::erase_if(kids_, [](const auto& kid) { return !kid; });
    for (const auto& kid : kids_) kid->update(*boat, latestPier_.get());
}

void River::recycle(Node& passed) {
    if (auto* obstacle = dynamic_cast<Obstacle*>(&passed)) {
        // A hidden obstacle would otherwise still touch the boat.
        obstacle->body().setActive(false);
        pooledObstacles_.put(*obstacle);
    } else if (auto* house = dynamic_cast<House*>(&passed)) {
        house->vacate();
        pooledHouses_.put(*house);
    } else if (auto* tree = dynamic_cast<Tree*>(&passed)) {
        pooledTrees_.put(*tree);
    } else if (auto* kid = dynamic_cast<Kid*>(&passed)) {
        kid->bubble.remove();  // A hidden bubble would otherwise stay for good.
        kid->remove();
    } else if (dynamic_cast<Pier*>(&passed)) {
        passed.remove();
    }
}

void River::advance(double dt) {
    boat->update(dt);
    // With the boat at 260 the river stands at -160, with the boat at 0 at 100: their sum keeps
    // the boat 100 below the centre.
    y = boatBelowCenter - boat->y;

    // The speed is negative up the river, so this counts down; at -90 a spawn is due after about
    // 2.2 seconds. A boat at rest brings nothing new.
    elapsedDistance_ += boat->speed() * dt;
    if (elapsedDistance_ <= 0) spawnNext();

    if (waterTrailElapsedTime_ <= 0) layTrail();
    waterTrailElapsedTime_ -= dt;
}

void River::updateSOSbubbles() {
    for (const auto& kid : kids_)
        if (kid && kid->bubble) kid->bubble->isVisible = boat->getFreeSlot() != nullptr;
}

double River::horizon() const {
    return boat->y - spawnAhead;
}

Bank River::drawBank() {
    return engine.random.oneIn(2) ? Bank::left : Bank::right;
}

void River::spawnNext() {
    // The counter is raised after a pier too, so it goes on from 1. The first pier comes after
    // five of these houses, later ones after four, which makes every fifth spawn a pier.
    if (pierSpawnCounter_ >= spawnsPerPier) {
        spawnPier();
        pierSpawnCounter_ = 0;
    } else {
        spawnHouse({}, true);
    }
    ++pierSpawnCounter_;
    elapsedDistance_ = distanceToSpawnDefault;
}

void River::spawnHouse(std::optional<double> atY, bool withObstacle) {
    // A pier leaves its bank here for one house, the next; after that the bank is drawn again.
    const Bank side = nextHousePosition_ ? *nextHousePosition_ : drawBank();
    nextHousePosition_.reset();

    const auto house = poolHouse(side);
    house->y = atY.value_or(horizon());
    // Half the houses get a kid. A house from the pool comes without one, since it was vacated
    // when it passed.
    if (engine.random.oneIn(2)) house->shelter(spawnKid(house->ledge()));
    spawnRandomTreesAt(groveOpposite(side, house->y));

    if (!withObstacle) return;
    // The lane from which a kid is picked up stays free.
    const int lane =
        house->kid ? -laneBeside(side) * engine.random.integer(0, 1) : engine.random.integer(-1, 1);
    spawnObstacle(house->y, lane);
}

Handle<House> River::poolHouse(Bank side) {
    // The side must match, because a house gets its picture and its x from its bank when it is
    // made, and keeps both.
    const auto house = pooledHouses_.take([side](const House& pooled) { return pooled.side == side; });
    return house ? house : add<House>(side);
}

Kid& River::spawnKid(Point position) {
    const auto kid = kids_.emplace_back(add<Kid>(position));
    kid->bubble = add<SosBubble>(position);
    kid->bubble->isVisible = boat->getFreeSlot() != nullptr;
    return *kid;
}

void River::spawnObstacle(std::optional<double> atY, int lane) {
    const auto obstacle = poolObstacle();
    obstacle->block(lane, atY.value_or(horizon()));
    insert(*obstacle, obstacleLevel);
}

Handle<Obstacle> River::poolObstacle() {
    const auto obstacle = pooledObstacles_.take();
    return obstacle ? obstacle : add<Obstacle>();
}

Bank River::spawnPier(std::optional<double> atY) {
    const Bank side = drawBank();
    latestPier_ = add<Pier>(side, atY.value_or(horizon()));
    insert(*latestPier_, waterLevel);
    spawnRandomTreesAt(groveOpposite(side, latestPier_->y));
    nextHousePosition_ = side;
    return side;
}

void River::spawnRandomTreesAt(Point center) {
    for (const Point offset : treeOffsets) {
        // Each spot is drawn for itself, so a grove has anything from no trees to ten, five on
        // average.
        if (!engine.random.oneIn(2)) continue;
        auto tree = pooledTrees_.take();
        if (!tree) tree = add<Tree>();
        tree->moveTo(center + offset);
    }
}

void River::layTrail() {
    const Point wake = boat->position() + Point{engine.random.integer(-3, 3), 20};
    const int direction = waterTrailCount_ % 2 == 0 ? 1 : -1;
    const auto ring = poolBoatTrail();
    ring->moveTo(wake);
    ring->yScale = 0.92;
    ring->rotation = -10 * direction;
    // A ring from the pool has faded to 0 in its last life and must be made visible again.
    ring->alpha = 0.5;
    const Duration life(engine.random.integer(2000, 3000));
    ring->tween({.x = wake.x + 30 * direction, .alpha = 0}, life, easing::inOutSine).then([this, ring] {
        pooledBoatTrails_.put(*ring);
    });
    // The next ring follows in 0.23 to 0.53 seconds. As a ring lasts 2 to 3 seconds, about
    // thirteen at most are out at once, which bounds what the pool has to hold.
    waterTrailElapsedTime_ = 0.2 + engine.random.integer(1, 10) / 30.0;
}

Handle<Shape> River::poolBoatTrail() {
    if (const auto pooled = pooledBoatTrails_.take()) return pooled;
    const auto ring = addCircle(engine.random.integer(5, 6), {}, colors::clear);
    ring->strokeWidth = 2;
    insert(*ring, waterLevel);
    ++waterTrailCount_;
    return ring;
}

}  // namespace ashvolo::boat
