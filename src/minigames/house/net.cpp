#include "minigames/house/net.hpp"

namespace ashvolo::house {
namespace {

// In a step the net covers a share of its way to the finger, up to a limit.
constexpr double followShare = 0.1, longestStep = 5;
constexpr double shortestWalkingStep = 0.7;
/// The steps only ever get shorter. Below this one the net has arrived, or the carriers would freeze in
/// mid-stride.
constexpr double arrivedStep = 0.1;
constexpr double fullPace = 2;
/// Keeps the two carriers out of step.
constexpr double rightCarrierLag = 0.4;

}  // namespace

Net::Net(App& app) : Group(app.engine) {
    moveTo({800, 300});
    setScale(0.9);
    addImage("images/country_net_shadow.png", {168, 33}, {0, -5});

    playerLeft_ = add<SpineCharacter>(app, POSE_MOVING_NET);
    playerLeft_->x = -60;
    playerLeft_->xScale = -0.4;
    playerLeft_->yScale = 0.4;

    playerRight_ = add<SpineCharacter>(app, POSE_MOVING_NET);
    playerRight_->setGender(opposite(playerLeft_->gender()));
    playerRight_->dressInWorkingClothes();
    playerRight_->x = 65;
    playerRight_->setScale(0.4);

    addImage("images/net.png", {115, 34}, {0, -25});
    addBody({.type = BodyType::kinematic,
             .shape = BoxShape{.size = {100, 30}, .center = {0, -5}},
             .bounce = 0.5});
}

Tween Net::walkTo(double targetX, Duration duration, Easing easing) {
    allowMovement = false;
    for (const auto& carrier : carriers()) {
        carrier->setPose(POSE_MOVING_NET);
        carrier->setSpeed(fullPace);
    }
    return tween({.x = targetX}, duration, easing);
}

void Net::update(double dt, std::optional<double> targetX) {
    if (allowMovement) steer(targetX);
    for (const auto& carrier : carriers()) carrier->update(dt);
}

void Net::steer(std::optional<double> targetX) {
    const double step = std::clamp(followShare * (targetX.value_or(x) - x), -longestStep, longestStep);
    x = std::clamp(x + step, engine.screen.left(), engine.screen.right());

    const double stride = std::abs(step);
    const char* pose = stride > shortestWalkingStep ? POSE_MOVING_NET : POSE_STANDING_NET;
    playerLeft_->setPose(pose);
    playerRight_->setPose(pose, Start::queued, Play::loop, rightCarrierLag);
    for (const auto& carrier : carriers())
        carrier->setSpeed(stride < arrivedStep ? 1 : fullPace * stride / longestStep);
}

}  // namespace ashvolo::house
