/*
 * Pours water on one blaze at a time and shows the picture that fits: resting, held, or two that
 * alternate while the water runs. watered_ is the blaze under the water; meeting a blaze sets it
 * and starts the flow, and parting from that same blaze clears it and stops the flow.
 */
#include "minigames/kitchen/bucket.hpp"

#include "toolkit/pex.hpp"

namespace ashvolo::kitchen {
namespace {

constexpr Size liftedSize{100, 148};
constexpr Point pourOffset{30, -30};
constexpr Duration pourFrameTime = 150ms;

}  // namespace

Bucket::Bucket(App& app, const Place& place, Fires& fires)
    : KitchenTool(app, place, BoxShape{{20, 20}, {0, 20}}),
      fires_(fires),
      held_(addImage("images/water-bucket1.png", liftedSize)),
      pouring_(addImage("images/water-bucket2.png", liftedSize, pourOffset)),
      gushing_(addImage("images/water-bucket3.png", liftedSize, pourOffset)),
      bubbles_(add<Emitter>(pex::load(engine, "particle/bubbles.pex", "particle/bubble.png"))),
      resting_(addImage("images/water-bucket.png", {100, 100})),
      waterSound_(app.sounds) {
    bubbles_->moveTo({-8, 25});
    stopWaterAnimation();
}

void Bucket::onPickUp() {
    show(held_);
    KitchenTool::onPickUp();
}

void Bucket::onLetGo() {
    stopWaterAnimation();
    KitchenTool::onLetGo();
}

void Bucket::onMeet(Node& other) {
    auto* blaze = dynamic_cast<Blaze*>(&other);
    if (!blaze) return;
    // A quick finger can bring the next fire in the very step in which the last one is left.
    if (watered_) watered_->fireState = FireState::settling;
    watered_ = *blaze;
    fires_.pourWaterOn(*blaze);
    playWaterAnimation();
}

void Bucket::onPart(Node& other) {
    // When the next fire was met before this one was left, watered_ is already the new one, and
    // the late parting must not stop its water.
    if (Handle(other) != watered_) return;
    std::exchange(watered_, {})->fireState = FireState::settling;
    stopWaterAnimation();
}

void Bucket::playWaterAnimation() {
    // Going straight from one fire to the next calls this while the water runs; sound, bubbles and
    // pictures then carry on without a restart.
    if (waterAnimation_) return;
    waterSound_.start("waterFlow", 0.75);
    bubbles_->isVisible = true;
    bubbles_->start();
    show(gushing_);
    // The two pictures swap every 150 ms, so a full cycle takes 300 ms.
    waterAnimation_ = every(pourFrameTime, [this] { show(gushing_->isVisible ? pouring_ : gushing_); });
}

void Bucket::stopWaterAnimation() {
    waterAnimation_.cancel();
    waterSound_.stop();
    bubbles_->isVisible = false;
    bubbles_->stop();
    // A bucket still in the hand after leaving a fire goes back to the held picture.
    show(isDragging() ? held_ : resting_);
}

void Bucket::show(const Handle<Image>& picture) {
    for (const auto& one : {held_, pouring_, gushing_, resting_}) one->isVisible = one == picture;
}

}  // namespace ashvolo::kitchen
