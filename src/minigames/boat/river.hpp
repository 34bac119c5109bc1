// The endless river and all that is on it. It keeps the boat in view, sets out houses, obstacles and piers
// ahead of it, and takes back what has passed, so that a ride of any length needs only so many nodes.
#pragma once

#include "minigames/boat/boat.hpp"
#include "minigames/boat/pool.hpp"

namespace ashvolo::boat {

class River final : public Group {
public:
    /// Its parent stands at the centre of the view.
    explicit River(App& app);

    Handle<Boat> boat;

    /// Clears away what has passed, and lets the kids hop and look about.
    void updateScenery();
    /// Moves the boat on, and the view and the spawning with it.
    void advance(double dt);
    /// Kids call for help only while the boat has room for them.
    void updateSOSbubbles();

    // Without a y, just beyond the top of the view.
    void spawnHouse(std::optional<double> atY = {}, bool withObstacle = false);
    void spawnObstacle(std::optional<double> atY, int lane);
    Bank spawnPier(std::optional<double> atY = {});

private:
    double horizon() const;
    Bank drawBank();
    void recycle(Node& passed);
    void spawnNext();
    Kid& spawnKid(Point position);
    void spawnRandomTreesAt(Point center);
    void layTrail();

    Handle<House> poolHouse(Bank side);
    Handle<Obstacle> poolObstacle();
    Handle<Shape> poolBoatTrail();

    std::array<Handle<Image>, 2> tiles_;
    std::vector<Handle<Kid>> kids_;
    Handle<Pier> latestPier_;
    Pool<House> pooledHouses_;
    Pool<Obstacle> pooledObstacles_;
    Pool<Tree> pooledTrees_;
    Pool<Shape> pooledBoatTrails_;

    double elapsedDistance_;  ///< Counts down to the next spawn.
    int pierSpawnCounter_ = 0;
    std::optional<Bank> nextHousePosition_;
    double waterTrailElapsedTime_ = 0.5;  ///< Counts down, in seconds, to the next ring.
    int waterTrailCount_ = 0;
};

}  // namespace ashvolo::boat
