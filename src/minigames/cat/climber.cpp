/*
 * Moves the climber up and down the ladder: by a limited step per call while he chases, by one
 * tween while he carries a cat.
 */
#include "minigames/cat/climber.hpp"

namespace ashvolo::cat {
namespace {

constexpr double longestStep = 1.5, shortestClimbingStep = 0.5;
constexpr double lowestRungY = -40;

}  // namespace

Climber::Climber(App& app) : SpineCharacter(app, POSE_CLIMBING) {
    moveTo({28, -50});
    setScale(0.4);
    rotation = 5;
}

void Climber::climbTowards(Point target) {
    const Point way = target - toStage();
    // With 10 to go the step is 1.5 and he climbs; with 0.4 to go it is 0.4, too short for
    // climbing, so he reaches out.
    const double step = std::clamp(way.y, -longestStep, longestStep);
    y += step;
    if (std::abs(step) > shortestClimbingStep)
        setPose(POSE_CLIMBING);
    else
        setPose(way.x > 0 ? "climb-reach-front" : "climb-reach-back", Start::now, Play::once);
}

void Climber::carryDown(const std::string& colour, Callback onDown) {
    // Set at once, as it keeps CatMinigame from calling climbTowards() or rest() during the delay
    // and the tween.
    hasCat_ = true;
    setPose("climb-catch", Start::now, Play::once);
    update(0.01);
    skeleton->setAttachment("item", "default/cat-" + colour);
    tween({.y = lowestRungY}, 1500ms, easing::inOutSine)
        .delay(800ms)
        .then([this, onDown = std::move(onDown)] {
            rest();
            hasCat_ = false;
            onDown();
        });
}

}  // namespace ashvolo::cat
