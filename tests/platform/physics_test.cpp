/*
 * Lets bodies run on a simulated device and checks their contacts and motion against figures that
 * can be worked out by hand. Positions, sizes and velocities are in stage units, 60 to the metre,
 * while impulses and gravity are in SI units. Each case places its bodies, waits for simulated
 * time to pass and then looks at where they are or what they touched.
 */
#include "support/test_device.hpp"

namespace ashvolo {
namespace {

class Bodies : public testing::Test {
protected:
    Handle<Group> add(Point position, const BodyDefinition& definition) {
        const auto node = device.engine().stage.addGroup(position);
        node->addBody(definition);
        return node;
    }

    void listen(Node& node) {
        node.onCollision(
            [this](const Collision& hit) { heard += hit.phase == ContactPhase::began ? '+' : '-'; });
    }

    TestDevice device;
    std::string heard;
};

TEST_F(Bodies, ASensorMovedByPositionMeetsWhatHasBeenStillForSeconds) {
    for (const BodyType type : {BodyType::fixed, BodyType::kinematic, BodyType::dynamic}) {
        // The offset of -50 puts the box's centre at (300, 50), just where the sensor is moved
        // later.
        auto still = add({300, 100}, {.type = type, .shape = BoxShape{{20, 20}, {0, -50}}});
        auto sensor = add({0, 0}, {.shape = CircleShape{10}, .isSensor = true});
        listen(*sensor);
        heard.clear();
        device.wait(5s);
        sensor->moveTo({300, 50});
        device.wait(stepDuration);
        EXPECT_EQ(heard, "+");

        still->body().setActive(false);
        device.wait(100ms);
        still->body().setActive(true);
        device.wait(100ms);
        still.remove();
        device.wait(100ms);
        // After the first contact, switching the body off, switching it on and removing it add one
        // sign each.
        EXPECT_EQ(heard, "+-+-");
        EXPECT_EQ(sensor->position(), (Point{300, 50}));
        sensor.remove();
    }
}

TEST_F(Bodies, ImpulsesAreInSiAndVelocitiesInStageUnits) {
    // The box is 1 m by 1 m and has a mass of 1 kg, so 2 N s give it 2 m/s, or 120 units a second.
    // The scale of 5 set below must not change that mass.
    const auto kilogram = add({}, {.shape = BoxShape{{60, 60}}});
    kilogram->setScale(5);
    kilogram->body().applyImpulse({2, 0});
    device.wait(1s);
    EXPECT_NEAR(kilogram->body().velocity().x, 120, 0.01);
    EXPECT_NEAR(kilogram->x, 120, 0.01);
}

TEST_F(Bodies, APreCollisionCanLetABodyFallThrough) {
    device.engine().physics.setGravity({0, 9});
    const auto floor = add({0, 100}, {.type = BodyType::fixed, .shape = BoxShape{{400, 20}}});
    const auto solid = add({-50, 0}, {.shape = CircleShape{10}}),
               ghost = add({50, 0}, {.shape = CircleShape{10}});
    floor->onPreCollision([&](Node& other) { return &other != ghost.get(); });
    device.wait(2s);
    // The floor's top is at 100 - 10 = 90, and the circle's centre rests its radius of 10 above
    // that.
    EXPECT_NEAR(solid->y, 80, 1);
    // Free fall for 2 s covers 9 * 2 * 2 / 2 = 18 m, or about 1,080 units.
    EXPECT_GT(ghost->y, 500);
}

TEST_F(Bodies, AWeldedSensorFollowsABodyThatIsMovedByPosition) {
    device.engine().physics.setGravity({0, 9});
    const auto cart = add({100, 300}, {.type = BodyType::kinematic, .shape = BoxShape{{100, 30}}});
    const auto pole =
        add({100, 300}, {.shape = BoxShape{{40, 640}, {0, -160}}, .isSensor = true, .isFixedRotation = true});
    // The pole is under gravity and, as a sensor, rests on nothing, so the weld must both hold it
    // up and carry it along.
    cart->body().weldTo(pole->body(), cart->position());
    cart->tween({.x = 300}, 1s);
    device.wait(1100ms);
    EXPECT_LT(distance(pole->position(), {300, 300}), 1);
}

}  // namespace
}  // namespace ashvolo
