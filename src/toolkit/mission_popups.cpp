/*
 * Runs the two endings of a mission on a common base. show() reveals the popup, lays a dark cover
 * over the screen and hands over to the subclass's play(), which brings in the figure through
 * raiseCharacter(). The completed ending is a chain: the coin flies, pay() books it and reveals
 * the confirm button, and endIfDone() calls onEnd_ once the button is pressed and the shortest
 * time has passed. The failed ending runs on a timer instead.
 */
#include "toolkit/mission_popups.hpp"

#include <utility>

#include "toolkit/particles.hpp"
#include "toolkit/screen_hooks.hpp"

namespace ashvolo {
namespace {

constexpr double characterScale = 1.3;
constexpr Duration fadeInTime = 400ms, shortestCelebration = 4000ms, shrugTime = 2000ms;

}  // namespace

MissionPopup::MissionPopup(App& app, Callback onEnd)
    : Group(app.engine), app_(app), onEnd_(std::move(onEnd)) {
    isVisible = false;
}

void MissionPopup::show() {
    // The flag is set before anything is built, so it doubles as the guard against a second build.
    if (std::exchange(isVisible, true)) return;
    const auto darkening = addImage("images/interface/darken.png", engine.screen.size(), Screen::center);
    darkening->swallowTouches();
    // The cover starts at alpha 0 but has to stop touches from the start of the fade.
    darkening->isHitTestable = true;
    darkening->alpha = 0;
    darkening->tween({.alpha = 1}, fadeInTime, easing::inOutSine);
    play();
}

void MissionPopup::raiseCharacter(double x, double xScale, Callback onArrived) {
    character_ = add<SpineCharacter>(app_);
    character_->moveTo({x, 600});
    character_->xScale = xScale;
    character_->yScale = characterScale;
    character_->tween({.y = engine.screen.bottom() + 20}, 500ms, easing::outSine).then(std::move(onArrived));
    // The figure moves by its tween, but its skeleton advances only through this update on each
    // frame.
    onFrame([this] { character_->update(stepSeconds); });
}

void CompletePopup::play() {
    particles::spawnStarShower(*addGroup());
    coinsView_ = add<CoinsView>(app_);
    coinsView_->alpha = 0;
    coinsView_->tween({.alpha = 1}, fadeInTime, easing::inOutSine);
    // coinsView_ must exist by now, because flyCoin() reads its position as the target of the
    // flight.
    flyCoin();

    // The negative horizontal scale mirrors the figure; FailedPopup uses the positive one.
    raiseCharacter(160, -characterScale, [this] {
        character_->setPose(POSE_MISSION_COMPLETE, Start::now, Play::once);
        after(700ms, [this] { app_.sounds.play_sound("gameComplete"); });
        after(1000ms, [this] { character_->playAnimations({"idle", "idle-open-smile"}, Order::random); });
    });

    confirmButton_ = commonUI::confirmButton(app_, *this, [this] {
        isConfirmed_ = true;
        endIfDone();
    });
    // Stays hidden until pay() shows it, so the popup cannot be confirmed before the coin is
    // booked.
    confirmButton_->isVisible = false;
    after(shortestCelebration, [this] {
        hasTimePassed_ = true;
        endIfDone();
    });
}

void CompletePopup::flyCoin() {
    const auto coin = addImage("images/interface/coin.png", {70, 70}, {Screen::center.x, 400});
    coin->tween({.y = Screen::center.y}, 1000ms, easing::outSine);
    // Starts 1000ms after the first tween has ended and lands at 3000ms. The button appears then,
    // so a press at 3200ms still waits for the 4000ms of shortestCelebration.
    coin->tween({.x = coinsView_->x - 20, .y = coinsView_->y - 5, .scale = 0.5}, 1000ms, easing::inOutSine)
        .delay(2000ms)
        .then([this, coin] {
            coin->remove();
            pay();
        });
}

void CompletePopup::pay() {
    // At the top of its range the count stays there instead of wrapping round.
    app_.session.solvedMinigames = saturatingAdd(app_.session.solvedMinigames, 1);
    coinsView_->increaseCoinAmount();  // Its save holds the solved mission too.
    app_.sounds.play_sound("coin");
    confirmButton_->show();
}

void CompletePopup::endIfDone() {
    // Both the button and the timer call this, and whichever comes second ends the popup. onEnd_
    // is emptied as it is called, so further presses neither log nor end the mission again.
    if (!isConfirmed_ || !hasTimePassed_ || !onEnd_) return;
    commonUI::logEvent(app_, engine.scenes.currentName(), "buttonPress", "next");
    std::exchange(onEnd_, {})();
}

void FailedPopup::play() {
    raiseCharacter(400, characterScale, [this] {
        app_.sounds.play_sound("gameLeave");
        character_->setPose(POSE_MISSION_FAILED, Start::now, Play::once);
        character_->resume();
        after(1000ms, [this] { character_->playAnimations({"idle-shrug"}, Order::random); });
    });
    // The figure rises frozen for 500ms and is resumed on arrival, when the pose starts.
    character_->pause();
    // Counted from the start of the rise, not from the arrival: of the 2000ms, 500ms go to the
    // rise and the last 500ms to the idle shrug.
    if (onEnd_) after(shrugTime, onEnd_);
}

}  // namespace ashvolo
