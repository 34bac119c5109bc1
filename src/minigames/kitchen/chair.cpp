/*
 * Drags a solid chair by its velocity instead of placing it, so the physics can still stop it at
 * the floor. Once it is let go, it falls to the fixed body that addFloor() makes.
 */
#include "minigames/kitchen/chair.hpp"

namespace ashvolo::kitchen {
namespace {

/// The held chair's speed for each unit that it lags behind, per second.
constexpr double pull = 20;
constexpr double friction = 0.7;
constexpr double soundVolume = 0.5;

}  // namespace

Chair::Chair(App& app, Point place)
    : Group(app.engine),
      app_(app),
      shadow_(addImage("images/kitchen-chair-shadow.png", {113, 35}, {-10, 40})) {
    shadow_->blend = Blend::multiply;
    addImage("images/kitchen-chair.png", {127, 105});
    moveTo(place);
    addBody(
        {.shape = BoxShape{{100, 60}}, .friction = friction, .isFixedRotation = true, .filter = furniture});
}

void Chair::pickUp() {
    app_.sounds.play_sound("liftItem2", soundVolume);
    fadeShadow(0);
}

void Chair::follow(Point dragPoint) {
    // A chair 10 units behind the finger moves at 200 units per second, and slows to 0 as it
    // arrives.
    body().setVelocity((dragPoint - position()) * pull);
}

void Chair::letGo() {
    app_.sounds.play_sound("dropItem2", soundVolume);
    fadeShadow(1).delay(500ms);
    // Otherwise the chair would fly on at the speed of the last pull.
    body().setVelocity({});
}

Tween Chair::fadeShadow(double alpha) {
    // A chair picked up again soon may still have its delayed fade-in pending, which would bring
    // the shadow back under it.
    shadow_->cancelTweens();
    return shadow_->tween({.alpha = alpha}, 500ms, easing::inOutSine);
}

void addFloor(Group& room) {
    room.addGroup({240, 280})
        ->addBody({.type = BodyType::fixed,
                   .shape = BoxShape{{1200, 40}},
                   .friction = friction,
                   .filter = furniture});
}

}  // namespace ashvolo::kitchen
