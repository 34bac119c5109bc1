/*
 * Builds the truck from layered images and animates its door, siren and wheels by tweens. Parts
 * are added from back to front, so the order in the constructor decides what covers what. The
 * beams' visibility doubles as the siren's state, which sirenOn() reads.
 */
#include "toolkit/truck.hpp"

namespace ashvolo {
namespace {

constexpr Point sirenPosition{-89, -85}, cabPosition{-100, -40};
constexpr double doorClosedY = -25, doorOpenY = -90;
constexpr double idleLightAlpha = 0.5;

}  // namespace

Truck::Truck(Engine& engine) : Group(engine) {
    const auto shadow = addImage("images/truck-shadow.png", {376, 214}, {0, -5});
    shadow->blend = Blend::multiply;
    shadow->alpha = 0.5;

    // Added before the body, so the beams swing behind it.
    lightBeams_ = addImage("images/truck-lights.png", {150, 30}, sirenPosition);
    lightBeams_->blend = Blend::add;
    lightBeams_->anchor.x = 0.45;
    lightBeams_->isVisible = false;

    truck = addImage("images/truck.png", {375, 214});
    lights = addImage("images/truck-siren.png", {32, 32}, sirenPosition);
    lights->alpha = idleLightAlpha;

    interior = addGroup();
    interior->setMask("images/truck-mask.png", 0.5).position = {-10, -4};
    truckDoor = interior->addImage("images/truck-door.png", {64, 100}, {-12, doorClosedY});
    truckDoor->onTouch(Phase::began, [this] {
        // isDoorOpen_ changes when a move starts, so a tap on a moving door turns it back.
        if (allowDoorOpening) openDoor(!isDoorOpen_);
    });

    const auto addWheel = [this](double x) { return addImage("images/truck-wheel.png", {69, 69}, {x, 60}); };
    wheels = {addWheel(-90), addWheel(53), addWheel(110)};

    boy_ = addImage("images/truck-boy.png", {65, 35}, cabPosition);
    girl_ = addImage("images/truck-girl.png", {65, 35}, cabPosition);
    setDriver({});
}

void Truck::openDoor(bool open) {
    isDoorOpen_ = open;
    truckDoor->tween({.y = open ? doorOpenY : doorClosedY}, 1000ms, easing::outSine);
}

void Truck::setDriver(std::optional<Gender> driver) {
    // An empty optional equals neither gender, which hides both figures.
    boy_->isVisible = driver == Gender::boy;
    girl_->isVisible = driver == Gender::girl;
}

void Truck::enableLights(bool on) {
    // A repeated call would otherwise restart the swing and the blinking.
    if (on == sirenOn()) return;
    lightBeams_->cancelTweens();
    // A cancelled swing may have stopped at any width between 1 and -1.
    lightBeams_->xScale = 1;
    lightBeams_->isVisible = on;
    lights->cancelTweens();
    if (on) {
        lightBeams_->tween({.xScale = -1}, 1000ms, easing::continuousLoop).repeat(forever);
        // The pulse runs between this starting value and 1, so the siren almost goes out in each
        // round.
        lights->alpha = 0.01;
        lights->tween({.alpha = 1}, 500ms, easing::continuousLoop).repeat(forever);
    } else {
        lights->tween({.alpha = idleLightAlpha}, 500ms, easing::inOutSine);
    }
}

void Truck::startWheelSpinning(Duration period) {
    for (const auto& wheel : wheels) {
        // The old spin must end before one with another period starts. With a period of zero the
        // wheel simply stays at the angle it has reached.
        wheel->cancelTweens();
        if (period != Duration::zero()) wheel->tween({.rotation = -359}, period).repeat(forever);
    }
}

}  // namespace ashvolo
