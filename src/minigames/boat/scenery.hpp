// What the boat meets on its way: flooded houses, things adrift, piers and trees.
#pragma once

#include "minigames/boat/kid.hpp"
#include "minigames/boat/lanes.hpp"

namespace ashvolo::boat {

struct HouseDefinition {
    const char* image;
    Point kidOffset;  ///< The ledge on which a kid waits.
};

class House final : public Image {
public:
    /// One of the five kinds that stand on that bank.
    House(Engine& engine, Bank side);

    const Bank side;
    /// The kid who waits here, if one does.
    Handle<Kid> kid;

    Point ledge() const { return position() + houseDef_.kidOffset; }
    /// The y at which the boat stops for the kid.
    double dockPosition() const { return ledge().y; }

    /// Only a house with a kid has a dock for the boat to touch.
    void shelter(Kid& stranded);
    void vacate();

private:
    House(Engine& engine, Bank side, const HouseDefinition& houseDef);

    const HouseDefinition& houseDef_;
};

struct ObstacleDefinition {
    const char* image;
    Size size;
};

/// A car or a log.
class Obstacle final : public Image {
public:
    explicit Obstacle(Engine& engine);

    int disabledLane() const { return disabledLane_; }
    void block(int lane, double atY);

private:
    Obstacle(Engine& engine, const ObstacleDefinition& kind);

    int disabledLane_ = 0;
};

class Pier final : public Image {
public:
    Pier(Engine& engine, Bank side, double y);

    const Bank side;

    /// From the spot where a kid lands to the dry ground.
    std::vector<Point> wayAshore() const;
};

class Tree final : public Image {
public:
    explicit Tree(Engine& engine);
};

/// The boat and all it can touch are made of the same stuff.
BodyDefinition riverBody(BodyType type, decltype(BodyDefinition::shape) shape, bool isSensor);

}  // namespace ashvolo::boat
