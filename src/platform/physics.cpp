/*
 * Couples nodes to a Box2D world and reports their contacts. Each step first copies nodes the game
 * has moved into their bodies, advances Box2D, runs the changes postponed meanwhile, and writes
 * the simulated movement back to the nodes. Contacts are only queued while Box2D is calling back
 * and reach the nodes' handlers at the end of the step. Body and World share the rule that changes
 * to the world's structure or transforms go through change().
 */
#include "platform/physics.hpp"

#include <box2d/box2d.h>

#include <deque>
#include <utility>

#include "platform/engine.hpp"

namespace ashvolo {
namespace {

constexpr int velocityIterations = 8, positionIterations = 3;

b2Vec2 toVector(Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

// With 60 units to the metre, a length of 120 units becomes 2 metres.
b2Vec2 toMetres(Point units) {
    return toVector(units * (1 / Physics::unitsPerMetre));
}

Point toUnits(b2Vec2 metres) {
    return Point{metres.x, metres.y} * Physics::unitsPerMetre;
}

b2BodyType toBox2d(BodyType type) {
    if (type == BodyType::fixed) return b2_staticBody;
    return type == BodyType::kinematic ? b2_kinematicBody : b2_dynamicBody;
}

// SetAsBox takes half extents, so a box of 120 by 60 units becomes half sizes of 1 and 0.5 metres.
b2PolygonShape toBox2d(const BoxShape& box) {
    const b2Vec2 half = toMetres({box.size.width / 2, box.size.height / 2});
    b2PolygonShape shape;
    shape.SetAsBox(half.x, half.y, toMetres(box.center), 0);
    return shape;
}

b2CircleShape toBox2d(const CircleShape& circle) {
    b2CircleShape shape;
    shape.m_radius = static_cast<float>(circle.radius / Physics::unitsPerMetre);
    shape.m_p = toMetres(circle.center);
    return shape;
}

b2PolygonShape toBox2d(const PolygonShape& polygon) {
    std::vector<b2Vec2> corners;
    for (const Point corner : polygon.corners) corners.push_back(toMetres(corner));
    b2PolygonShape shape;
    shape.Set(corners.data(), static_cast<int>(corners.size()));
    return shape;
}

}  // namespace

// Receives Box2D's callbacks and holds what must wait: contacts until deliverContacts(), changes
// until the step is over.
struct Physics::World : b2ContactListener {
    struct Contact {
        ContactPhase phase;
        Node *a, *b;
    };

    explicit World(Engine& engine) : engine(engine) {
        // The game moves bodies by position, which a sleeping neighbour would not notice. With the
        // few bodies of a scene, sleeping saves nothing.
        box2d.SetAllowSleeping(false);
        box2d.SetContactListener(this);
    }

    static Body* ownerOf(b2Body& body) { return reinterpret_cast<Body*>(body.GetUserData().pointer); }

    /// The node stands on the fixture, so that it is still known while its body is being destroyed.
    static Node* nodeOf(b2Fixture& fixture) { return reinterpret_cast<Node*>(fixture.GetUserData().pointer); }

    // Keeps the nodes and not the b2Contact, which Box2D may destroy or reuse before delivery.
    void note(ContactPhase phase, b2Contact& contact) {
        contacts.push_back({phase, nodeOf(*contact.GetFixtureA()), nodeOf(*contact.GetFixtureB())});
    }

    void BeginContact(b2Contact* contact) override { note(ContactPhase::began, *contact); }
    void EndContact(b2Contact* contact) override { note(ContactPhase::ended, *contact); }

    // Runs inside the Box2D step, once for each step in which the shapes touch. Either node can
    // refuse the collision, and both are asked even if the first has refused.
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        const auto ask = [&](Node& node, Node& other) {
            node.aboutToCollide_.forEach([&](const auto& handler) {
                engine.guard([&] {
                    // Box2D enables the contact again at its next update, so a refusal holds for
                    // this step only and the handlers are asked anew.
                    if (!handler(other)) contact->SetEnabled(false);
                });
            });
        };
        Node &a = *nodeOf(*contact->GetFixtureA()), &b = *nodeOf(*contact->GetFixtureB());
        ask(a, b);
        ask(b, a);
    }

    /// Box2D must not be changed in the middle of its step, which is when pre-collision handlers run.
    void change(Callback operation) {
        if (box2d.IsLocked())
            postponed.push_back(std::move(operation));
        else
            operation();
    }

    void deliverContacts() {
        const auto tell = [this](Node& node, ContactPhase phase, Node& other) {
            node.collided_.forEach([&](const auto& handler) {
                // An ending is told even if the other node has been removed, so that the handler
                // can balance its beginning; a beginning with a removed node is dropped.
                if (phase == ContactPhase::ended || !other.isRemoved())
                    engine.guard([&] { handler({phase, other}); });
            });
        };
        // Handlers may end further contacts; those are delivered too, before any node is freed.
        while (!contacts.empty()) {
            // Copied and popped before any handler runs, because handlers can change the queue and
            // a reference into it could dangle.
            const Contact contact = contacts.front();
            contacts.pop_front();
            tell(*contact.a, contact.phase, *contact.b);
            tell(*contact.b, contact.phase, *contact.a);
        }
    }

    Engine& engine;
    b2World box2d{{0, 0}};
    std::deque<Contact> contacts;
    std::vector<Callback> postponed;
};

Physics::Physics(Engine& engine) : world_(std::make_unique<World>(engine)) {}

Physics::~Physics() = default;

void Physics::setGravity(Point gravity) {
    // Already in metres per second squared, so there is no scaling by unitsPerMetre.
    world_->box2d.SetGravity(toVector(gravity));
}

void Physics::step() {
    b2World& box2d = world_->box2d;
    if (box2d.GetBodyCount() > 0) {
        for (b2Body* body = box2d.GetBodyList(); body; body = body->GetNext())
            World::ownerOf(*body)->followNode();
        box2d.Step(static_cast<float>(stepSeconds), velocityIterations, positionIterations);
        // Must come before the write-back: a Body destroyed during the step still has its b2Body
        // in the list until its postponed operation runs, and that b2Body's user data points to
        // the dead Body.
        for (const Callback& operation : std::exchange(world_->postponed, {})) operation();
        for (b2Body* body = box2d.GetBodyList(); body; body = body->GetNext())
            World::ownerOf(*body)->leadNode();
    }
    // Outside the check for bodies, because destroying the last body can itself have queued
    // endings.
    world_->deliverContacts();
}

void Physics::forgetContactsOf(const Node& node) {
    std::erase_if(world_->contacts,
                  [&](const auto& contact) { return contact.a == &node || contact.b == &node; });
}

int Physics::bodyCount() const {
    return world_->box2d.GetBodyCount();
}

Body::Body(Node& node, const BodyDefinition& definition)
    : node_(node),
      physics_(node.engine.physics),
      type_(definition.type),
      position_(node.position()),
      rotation_(node.rotation) {
    b2World& box2d = physics_.world_->box2d;
    // Creation cannot be postponed like other changes, because body_ is needed right away for the
    // fixture.
    if (box2d.IsLocked()) throw std::logic_error("a body cannot be added during a pre-collision");

    b2BodyDef body;
    body.type = toBox2d(type_);
    body.position = toMetres(position_);
    body.angle = static_cast<float>(toRadians(rotation_));
    body.fixedRotation = definition.isFixedRotation;
    body.gravityScale = static_cast<float>(definition.gravityScale);
    // Box2D keeps this address for ownerOf(), so a Body must stay where it was constructed.
    body.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = box2d.CreateBody(&body);

    b2FixtureDef fixture;
    fixture.density = static_cast<float>(definition.density);
    fixture.friction = static_cast<float>(definition.friction);
    fixture.restitution = static_cast<float>(definition.bounce);
    fixture.isSensor = definition.isSensor;
    fixture.filter.categoryBits = definition.filter.category;
    fixture.filter.maskBits = definition.filter.mask;
    fixture.filter.groupIndex = definition.filter.group;
    fixture.userData.pointer = reinterpret_cast<uintptr_t>(&node);
    std::visit(
        [&](const auto& outline) {
            // The shape may live on the stack, because CreateFixture makes its own copy.
            const auto shape = toBox2d(outline);
            fixture.shape = &shape;
            body_->CreateFixture(&fixture);
        },
        definition.shape);
}

Body::~Body() {
    // Captures the b2Body and not `this`, because a postponed operation runs after this Body is
    // gone. Destroying the b2Body also destroys its fixtures and joints.
    physics_.world_->change([body = body_] { body->GetWorld()->DestroyBody(body); });
}

void Body::setType(BodyType type) {
    type_ = type;
    physics_.world_->change([body = body_, type] { body->SetType(toBox2d(type)); });
}

void Body::setActive(bool active) {
    isActive_ = active;
    physics_.world_->change([body = body_, active] { body->SetEnabled(active); });
}

Point Body::velocity() const {
    return toUnits(body_->GetLinearVelocity());
}

void Body::setVelocity(Point unitsPerSecond) {
    body_->SetLinearVelocity(toMetres(unitsPerSecond));
}

void Body::applyForce(Point newtons) {
    // Forces are in SI and are passed on unscaled, unlike velocities, which are converted from
    // units.
    body_->ApplyForceToCenter(toVector(newtons), true);
}

void Body::applyImpulse(Point newtonSeconds) {
    body_->ApplyLinearImpulseToCenter(toVector(newtonSeconds), true);
}

void Body::weldTo(Body& other, Point anchor) {
    // Both bodies take over their nodes' latest positions first, because Initialize derives the
    // joint's local anchors and relative angle from where the bodies stand.
    followNode();
    other.followNode();
    b2WeldJointDef joint;
    joint.Initialize(body_, other.body_, toMetres(anchor));
    physics_.world_->change([joint] { joint.bodyA->GetWorld()->CreateJoint(&joint); });
}

void Body::followNode() {
    // Nothing is sent if the node still has the values last agreed, so a body moved by the
    // simulation is not put back.
    if (node_.position() == position_ && node_.rotation == rotation_) return;
    position_ = node_.position();
    rotation_ = node_.rotation;
    physics_.world_->change([body = body_, position = toMetres(position_), angle = toRadians(rotation_)] {
        body->SetTransform(position, static_cast<float>(angle));
    });
}

void Body::leadNode() {
    // Only what the step changed is written back, so a resting node keeps its exact numbers.
    const b2Vec2 position = body_->GetPosition(), before = toMetres(position_);
    // Compares after the same conversion to float. A node at x = 100 has its body at about 1.6667
    // metres; while that float is unchanged, x stays 100 and is not replaced by a rounded product.
    // Each axis is checked by itself.
    if (position.x != before.x) node_.x = position_.x = toUnits(position).x;
    if (position.y != before.y) node_.y = position_.y = toUnits(position).y;
    if (body_->GetAngle() != static_cast<float>(toRadians(rotation_)))
        node_.rotation = rotation_ = toDegrees(body_->GetAngle());
}

}  // namespace ashvolo
