/*
 * Sets up the two characters and times the hero's exit. His leap and the jump animation run side
 * by side; the later of the two to finish lets startFallingDown through, and the end of the drop
 * calls onGone.
 */
#include "scenes/office/people.hpp"

namespace ashvolo::office {

Hero::Hero(App& app) : SpineCharacter(app) {
    playAnimations({"idle", "idle", "idle", "idle", "idle-wave"});
    moveTo({200, 300});
    xScale = -0.85;
    yScale = 0.85;
    isShadowVisible(true);
}

// Call it once per hero: xScale goes from -0.85 to 0.85 here, and a second call would turn him
// back.
void Hero::runToPole(Callback onGone) {
    onGone_ = std::move(onGone);
    isRunningToPole_ = true;
    xScale = -xScale;
    setPose(POSE_JUMP, Start::now, Play::once);
    setSpeed(0.8);
    shadow->tween({.alpha = 0}, 400ms, easing::inSine);

    tween({.x = 80, .y = 270}, 700ms, easing::inSine).then([this] {
        jumpFinished_ = true;
        startFallingDown();
    });
    state.onEvent = [this](const std::string& event) {
        if (event != "falling") return;
        pause();
        fallingPose_ = true;
        startFallingDown();
    };
}

// Called from both sides; the first call finds one flag still false and returns.
void Hero::startFallingDown() {
    if (!jumpFinished_ || !fallingPose_) return;
    resume();
    tween({.x = 50, .y = 550}, 800ms, easing::inOutSine).then(onGone_);
}

Dispatcher::Dispatcher(App& app) : SpineCharacter(app) {
    setGender(opposite(gender()));
    dressCasually();
    moveTo({425, 275});
    setScale(0.9);
    rotation = 5;
    setPose(POSE_SIT, Start::now);
    const char* wave = gender() == Gender::boy ? "sit-boy-wave2" : "sit-boy-wave";
    playAnimations({"sit-boy", "sit-boy-1eyeblink", "sit-boy", wave, "sit-boy"});
}

}  // namespace ashvolo::office
