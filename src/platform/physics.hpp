// Rigid bodies for nodes. A body sits at its node's position and rotation in the parent's coordinates
// and ignores scale; moving the node moves the body. Lengths and velocities are in stage units, forces
// and impulses in SI. A contact needs at least one dynamic body.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "platform/geometry.hpp"
#include "platform/signal.hpp"

class b2Body;

namespace ashvolo {

class Node;
class Physics;

enum class BodyType { fixed, kinematic, dynamic };

struct BoxShape {
    Size size;
    Point center{};
};

struct CircleShape {
    double radius = 0;
    Point center{};
};

/// Convex, with three to eight corners.
struct PolygonShape {
    std::vector<Point> corners;
};

struct CollisionFilter {
    std::uint16_t category = 1, mask = 0xffff;
    std::int16_t group = 0;  ///< Bodies of one negative group never meet.
};

struct BodyDefinition {
    BodyType type = BodyType::dynamic;
    std::variant<BoxShape, CircleShape, PolygonShape> shape{};
    double density = 1, friction = 0.3, bounce = 0.2;
    bool isSensor = false;
    bool isFixedRotation = false;
    double gravityScale = 1;
    CollisionFilter filter{};
};

enum class ContactPhase { began, ended };

struct Collision {
    ContactPhase phase;
    Node& other;  ///< May already have been removed when the phase is `ended`.
};

/// Made by Node::addBody().
class Body {
public:
    Body(Node& node, const BodyDefinition& definition);
    Body(const Body&) = delete;
    ~Body();

    BodyType type() const { return type_; }
    /// Ends the body's contacts; those that still hold begin again.
    void setType(BodyType type);
    bool isActive() const { return isActive_; }
    /// A body that is switched off takes part in no contact.
    void setActive(bool active);

    Point velocity() const;
    void setVelocity(Point unitsPerSecond);
    void applyForce(Point newtons);
    void applyImpulse(Point newtonSeconds);
    /// Joins the two bodies as they stand, until either is removed.
    void weldTo(Body& other, Point anchor);

private:
    friend class Physics;

    void followNode();
    void leadNode();

    Node& node_;
    Physics& physics_;
    b2Body* body_;
    BodyType type_;
    bool isActive_ = true;
    Point position_;  ///< Where node and body last agreed.
    double rotation_;
};

class Physics {
public:
    static constexpr double unitsPerMetre = 60;

    explicit Physics(Engine& engine);
    ~Physics();

    /// In metres per second squared.
    void setGravity(Point gravity);
    /// Advances the world by one step, then delivers its contacts.
    void step();
    /// Drops the undelivered contacts of a node that is being freed.
    void forgetContactsOf(const Node& node);
    int bodyCount() const;

private:
    friend class Body;
    struct World;

    std::unique_ptr<World> world_;
};

}  // namespace ashvolo
