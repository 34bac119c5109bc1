/*
 * Moves the hero on the pole and keeps the side and hand state that canCatch reads.
 */
#include "scenes/pole/slider.hpp"

namespace ashvolo::pole {

Slider::Slider(App& app) : SpineCharacter(app, POSE_POLE) {
    moveTo({240, 0});
    setScale(0.72);
    update(0.01);
    tween({.y = 150}, 2000ms, easing::outSine).then([this] { resume(); });

    // The animation freezes at either event, holding the hand out or in.
    state.onEvent = [this](const std::string& event) {
        if (event != "poleExtendHand" && event != "poleContractHand") return;
        pause();
        isHandExtended_ = event == "poleExtendHand";
    };
    // A sensor reports contacts without pushing the tools aside.
    addBody({.shape = BoxShape{{200, 140}}, .friction = 0.2, .isSensor = true});
}

void Slider::switchSide(Side side) {
    if (side == side_) return;
    side_ = side;
    app.sounds.play_sound("switchSide");
    // The pole bone is mirrored along with him, so the two flips cancel and the pole looks
    // unchanged.
    xScale = std::abs(xScale) * directionOf(side);
    skeleton->findBone("pole")->scaleX = directionOf(side);
}

void Slider::extendHand() {
    if (!std::exchange(isHandExtended_, true)) setPose(POSE_POLE_EXTEND_IDLE);
}

void Slider::contractHand() {
    isHandExtended_ = false;
    setPose(POSE_POLE);
}

}  // namespace ashvolo::pole
