#include "minigames/house/net.hpp"

namespace ashvolo::house {
namespace {

// In a step the net covers a share of its way to the finger, up to a limit.
constexpr double followShare = 0.1, longestStep = 5;
constexpr double shortestWalkingStep = 0.7;
/// The carriers' animation speed at the longest step, and while they walk in or out on their own.
constexpr double fullPace = 2;
/// While the net may move but does not, or has as good as arrived: the steps to a finger held still only
/// ever get shorter, and at a pace that falls with them the carriers would freeze in mid-stride.
constexpr double standingPace = 1;
constexpr double arrivedStep = 0.1;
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
    for (const auto& carrier : carriers()) carrier->setPose(POSE_MOVING_NET);
    return tween({.x = targetX}, duration, easing);
}

double Net::steer(std::optional<double> fingerX) {
    if (!allowMovement) return 0;
    const double step = std::clamp(followShare * (fingerX.value_or(x) - x), -longestStep, longestStep);
    x = std::clamp(x + step, engine.screen.left(), engine.screen.right());

    const char* pose = std::abs(step) > shortestWalkingStep ? POSE_MOVING_NET : POSE_STANDING_NET;
    playerLeft_->setPose(pose);
    playerRight_->setPose(pose, Start::queued, Play::loop, rightCarrierLag);
    return step;
}

void Net::stand() {
    // Walking in or out, they keep walking: nothing would set them off again.
    if (!allowMovement) return;
    for (const auto& carrier : carriers()) carrier->setPose(POSE_STANDING_NET);
}

void Net::animate(double dt, double step) {
    const double stride = std::abs(step);
    double pace = fullPace * stride / longestStep;
    if (stride < arrivedStep) pace = allowMovement ? standingPace : fullPace;
    for (const auto& carrier : carriers()) {
        carrier->setSpeed(pace);
        carrier->update(dt);
    }
}

}  // namespace ashvolo::house
