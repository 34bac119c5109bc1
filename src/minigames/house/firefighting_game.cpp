/*
 * Runs the firefighter in, connects the hose and then lets the finger steer the water. In each
 * step the finger pulls `hose_`, `hose_` aims the stream, and the stream's angle turns the nozzle
 * in his hand. The fires grow and go out in the same step and move the progress bar. The alpha of
 * the hydrant's hose decides when touches begin to count.
 */
#include "minigames/house/firefighting_game.hpp"

namespace ashvolo::house {
namespace {

constexpr Point post{86, 297};
constexpr double firefighterScale = 0.4;
/// The hose answers to touches once it has faded in this far.
constexpr double connectedAlpha = 0.9;
/// Of the way to the finger, in each step.
constexpr double followShare = 0.2;
/// From the stream's angle to that of the bone that holds the nozzle.
constexpr double nozzleBoneTurn = 100;

constexpr Duration waterFade = 400ms;
constexpr double quietestWater = 0.4, loudestDistance = 300;

}  // namespace

FirefightingGame::FirefightingGame(App& app, Fires& fires, ProgressBar& progressBar)
    : PhaseGame(app.engine),
      fires_(fires),
      progressBar_(progressBar),
      touchPad_(add<TouchPad>()),
      waterFlow_(app.sounds) {
    // Starts silent and keeps running, so touches need only change the volume.
    waterFlow_.start("waterFlow", 0);
    touchPad_->isEnabled = false;
    touchPad_->onTouched = [this](const Touch& touch) { soundWater(touch); };

    addAtHydrant("images/country-hydrant.png");
    hydrantHose_ = addAtHydrant("images/country-hydrant-hose.png");
    addFirefighter(app);
    stream_ = add<Stream>();
    // Gives the stream a target before the first touch.
    stream_->positionHose(hose_);
}

void FirefightingGame::addFirefighter(App& app) {
    firefighter_ = add<SpineCharacter>(app, POSE_EXTINGUISHING);
    firefighter_->moveTo(post);
    firefighter_->setScale(firefighterScale);
    giveGardenShadow(*firefighter_);
    firefighter_->shadow->resize({firefighter_->shadow->width(), 27});
    firefighter_->isShadowVisible(true);
}

void FirefightingGame::startIntroAnimation() {
    stream_->isVisible = false;
    // Also keeps the touch pad off, since tick() reads this alpha; connectHose() brings it back.
    hydrantHose_->alpha = 0;
    firefighter_->x = 650;
    firefighter_->setPose(POSE_RUNNING, Start::now);
    firefighter_->setSpeed(1.4);
    firefighter_->tween({.x = post.x}, 4200ms).then([this] { connectHose(); });
}

void FirefightingGame::connectHose() {
    firefighter_->setPose(POSE_EXTINGUISHING);
    // Mirrors him, now that his run to the left is over.
    firefighter_->xScale = -firefighterScale;
    firefighter_->isShadowVisible(false);
    hydrantHose_->tween({.alpha = 1}, 500ms, easing::inOutSine);
    // Comes 100ms after the hose has faded in fully.
    after(600ms, [this] { stream_->isVisible = true; });
}

void FirefightingGame::soundWater(const Touch& touch) {
    if (touch.phase == Phase::began) {
        waterFlow_.fade(1, waterFade);
    } else if (touch.phase == Phase::moved) {
        // Louder the farther the finger is from the nozzle: 150 away gives 0.5, 60 away gives 0.2,
        // which is raised to 0.4, and from 300 on it is full.
        const double volume = distance(stream_->nozzle(), touch.position) / loudestDistance;
        waterFlow_.setVolume(std::clamp(volume, quietestWater, 1.0));
    } else if (!touchPad_->finger()) {
        // Reached when a touch is over and the pad has no finger left.
        waterFlow_.fade(0, waterFade);
    }
}

void FirefightingGame::tick(double dt) {
    touchPad_->isEnabled = hydrantHose_->alpha >= connectedAlpha;
    stream_->tick(dt);
    // Comes before updateAim(), so that the stream dies down in the very step in which the last
    // fire goes out.
    updateFires();
    updateAim();
    updateFirefighter(dt);
}

void FirefightingGame::updateFires() {
    fires_.grow();
    // The 1 stands for the share that the net game has already filled. With one fire of three out,
    // the bar gets 4/3 of progressShare; with all out, twice progressShare.
    if (fires_.putOutSmallFires() > 0) progressBar_.setProgress(progressShare * (1 + fires_.shareOut()));
    if (fires_.areOut()) waterFlow_.stop();
}

void FirefightingGame::updateAim() {
    const auto finger = touchPad_->finger();
    if (!finger || fires_.areOut()) return stream_->dieDown();
    // Covers a fifth of what is left in each step, whatever its length: from 200 towards 300 it
    // goes to 220, 236, 248.8.
    hose_ = hose_ + (*finger - hose_) * followShare;
    stream_->positionHose(hose_);
}

void FirefightingGame::updateFirefighter(double dt) {
    Skeleton& skeleton = *firefighter_->skeleton;
    firefighter_->state.update(dt);
    firefighter_->state.apply();
    // Has to come after apply(), so that the animation doesn't overwrite the angle, and before
    // updateWorldTransform(), which carries it on to the rest of the skeleton. A stream at -30
    // turns the bone to 70. Without such a bone the aim is simply not shown.
    if (auto* nozzle = skeleton.findBone("item")) nozzle->rotation = stream_->angle() + nozzleBoneTurn;
    skeleton.updateWorldTransform();
}

}  // namespace ashvolo::house
