/*
 * A ring rocks the handset, pauses and calls itself again, all as tasks of the handset, so
 * cancelling those tasks ends the loop. A touch on the base answers: it silences the phone, swaps
 * the resting handset for the raised one with its cable, and tells the owner.
 */
#include "minigames/dispatcher/phone.hpp"

#include "minigames/dispatcher/analytics.hpp"

namespace ashvolo::dispatcher {
namespace {

constexpr double rockingAngle = 10;
constexpr int rocksPerRing = 14;
// Fourteen rocks of 150ms and the pause make a new ring every 3.1 seconds.
constexpr Duration rockTime = 150ms, pauseBetweenRings = 1000ms;

}  // namespace

Phone::Phone(App& app) : Object(app) {
    handset_ = addImage("images/dispatch-phone-headset.png", {98, 69}, {418, 208});
    handset_->anchor.y = 0.25;
    addImage("images/dispatch-phone-base.png", {90, 80}, {420, 240})->onTouch(Phase::ended, [this] {
        // Once the call is answered, further touches on the base do nothing.
        if (phoneRinging_) answerPhone();
    });
    raisedCable_ = addImage("images/dispatch-phone-cable.png", {49, 78}, {455, 230});
    raisedHandset_ = addImage("images/dispatch-phone-headset-raised.png", {76, 109}, {450, 160});
    raisedHandset_->onTouch([this](const Touch&) {
        onHandsetTouched();
        // The touch is reported in whatever phase it is, but not consumed.
        return false;
    });
    raiseHandset(false);
}

void Phone::startPhoneRinging() {
    phoneRinging_ = true;
    ring();
}

void Phone::ring() {
    play_sound("dispatcherTelephone", {});
    handset_->rotation = rockingAngle;
    handset_->tween({.rotation = -rockingAngle}, rockTime, easing::continuousLoop)
        .repeat(rocksPerRing)
        .then([this] {
            handset_->rotation = 0;
            handset_->after(pauseBetweenRings, [this] { ring(); });
        });
}

void Phone::stopPhoneRinging() {
    phoneRinging_ = false;
    cancel_sound();
    // Also drops the pause that leads to the next ring; without this the phone would ring on after
    // the answer.
    handset_->cancelTasks();
    // The rocking can be cut off at any angle up to 10 either way.
    handset_->rotation = 0;
}

void Phone::answerPhone() {
    logEvent(app, "buttonPress", "phone");
    stopPhoneRinging();
    raiseHandset(true);
    onAnswered();
}

void Phone::raiseHandset(bool isRaised) {
    handset_->isVisible = !isRaised;
    raisedCable_->isVisible = raisedHandset_->isVisible = isRaised;
}

}  // namespace ashvolo::dispatcher
