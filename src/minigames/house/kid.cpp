/*
 * Takes one kid through its stages, from pooled to window, jump, bounce and back to pooled, so
 * that the same object can be used again. status_ holds the stage, and the body type decides what
 * moves the kid: kinematic while it waits, dynamic from take-off on. jump() and bounce() finish
 * their work in delayed callbacks, while tick() supplies the running force and advances the
 * animation.
 */
#include "minigames/house/kid.hpp"

#include "minigames/house/phase_game.hpp"

namespace ashvolo::house {
namespace {

constexpr std::array jumps{"jump", "jump", "jump2", "jump3"};
constexpr Duration takeOffDelay = 250ms, runDelay = 700ms;
constexpr Point jumpImpulse{0, -0.3};
constexpr double runningSpeed = 120;

}  // namespace

Kid::Kid(App& app, std::string_view skin) : SpineCharacter(app) {
    giveGardenShadow(*this);
    skeleton->setSkin(skin);
    setScale(0.26);
    faceEitherWay();
    addBody({.type = BodyType::kinematic,
             .shape = BoxShape{.size = {20, 50}, .center = {0, -25}},
             .bounce = 0.3,
             .isFixedRotation = true,
             .filter = {.group = -2}});
    // Needs the body, so it has to follow addBody().
    pool();
}

void Kid::faceEitherWay() {
    // Flips the present sign, so a kid that bounce() left mirrored still gets either direction
    // with even odds.
    if (engine.random.oneIn(2)) xScale = -xScale;
}

void Kid::appearAt(Point feet, int windowIndex) {
    status_ = Status::atWindow;
    windowIndex_ = windowIndex;
    std::vector<std::string> playlist(3, "standing-kid-worried");
    playlist.push_back("idle-wave");
    engine.random.shuffle(playlist);
    playAnimations(std::move(playlist));

    moveTo(feet);
    faceEitherWay();
    body().setActive(true);
    isVisible = true;
    alpha = 0;
    tween({.alpha = 1}, 1000ms);
}

void Kid::jump() {
    status_ = Status::jumping;
    setPose(engine.random.pick(jumps), Start::now, Play::once);
    app.sounds.play_sound("windowJump");
    // Until the delay is over the body stays kinematic, so the kid does not drop before the
    // animation leaves the sill.
    after(takeOffDelay, [this] {
        body().setType(BodyType::dynamic);
        body().applyImpulse(jumpImpulse);
    });
}

void Kid::bounce(Callback onSaved) {
    status_ = Status::bounced;
    // Frozen with arms and legs spread, until the ground is near.
    setPose("jump", Start::now, Play::once);
    update(0.15);
    pause();
    xScale = -std::abs(xScale);
    app.sounds.play_sound("bounce");

    after(runDelay, [this, onSaved = std::move(onSaved)] {
        isShadowVisible(true);
        setPose("run-faster");
        resume();
        onSaved();
    });
}

void Kid::pool() {
    status_ = Status::pooled;
    body().setType(BodyType::kinematic);
    // A kinematic body keeps moving at the velocity it has, so a kid used again would otherwise
    // drift away from its window.
    body().setVelocity({});
    body().setActive(false);
    isVisible = false;
    isShadowVisible(false);
    setPose(POSE_IDLE, Start::now);
}

void Kid::tick(double dt) {
    // The force shrinks as the kid nears running speed: at 20 units per second and a dt of 0.02 it
    // is (120 - 20) * 0.02 = 2, and at 120 it is 0.
    if (status_ == Status::bounced) body().applyForce({(runningSpeed - body().velocity().x) * dt, 0});
    update(dt);
}

}  // namespace ashvolo::house
