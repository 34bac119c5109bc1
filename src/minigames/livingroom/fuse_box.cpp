/*
 * Opens the box when the key is let go on it and cuts the power when the open box is touched, with
 * one state deciding which pictures show. The state moves forward only, and the owner's callback
 * runs once, at the last step.
 */
#include "minigames/livingroom/fuse_box.hpp"

#include "minigames/shared/wobble.hpp"
#include "toolkit/hints.hpp"

namespace ashvolo::livingroom {

FuseBox::FuseBox(App& app, Callback onPowerOff)
    : Group(app.engine),
      app_(app),
      onPowerOff_(std::move(onPowerOff)),
      door_(addImage("images/livingroom-fusebox-door.png", {68, 47}, {-25.5, -9})),
      open_(addImage("images/livingroom-fusebox-open.png", {121, 81})),
      switch_(addImage("images/livingroom-fusebox-open-off.png", {121, 81})) {
    moveTo({465, 123});
    addBody({.type = BodyType::fixed, .shape = BoxShape{{70, 50}, {-25, -10}}});
    setState(FuseBoxState::locked);

    door_->onTouch(Phase::began, [this] {
        app_.sounds.play_sound("locked");
        wobble(*door_);
    });
    // Any phase will do: a finger that carries a tool across the open box switches it off.
    open_->onTouch([this](const Touch&) {
        if (state_ == FuseBoxState::open) switchOff();
        return false;
    });
}

void FuseBox::unlock() {
    after(200ms, [this] {
        // The key may be let go on the box again later; without this test a box already switched
        // off would turn back to open. The sound plays either way.
        if (state_ == FuseBoxState::locked) setState(FuseBoxState::open);
        app_.sounds.play_sound("fuseboxUnlock");
    });
}

void FuseBox::hintAtTheDoor(Duration delay) {
    after(delay, [this] { bounceTool(*door_); });
}

void FuseBox::switchOff() {
    // The state must change before onPowerOff_ runs, since the mission's callback asks isPowerOn()
    // to count its progress.
    setState(FuseBoxState::switchedOff);
    app_.sounds.play_sound("fuse");
    after(100ms, [this] { app_.sounds.play_sound("powerOff"); });
    onPowerOff_();
}

void FuseBox::setState(FuseBoxState state) {
    state_ = state;
    door_->isVisible = state_ == FuseBoxState::locked;
    open_->isVisible = state_ != FuseBoxState::locked;
    switch_->isVisible = state_ == FuseBoxState::switchedOff;
}

}  // namespace ashvolo::livingroom
