/*
 * A press swells the picture, and the release shrinks it and toggles the sound; off_ lies over the
 * plain picture and is visible while the sound is off.
 */
#include "scenes/menu/sound_switch.hpp"

#include "toolkit/screen_hooks.hpp"

namespace ashvolo::menu {

SoundSwitch::SoundSwitch(App& app) : Group(app.engine), app_(app) {
    addImage("images/interface/sound.png", {50, 50});
    off_ = addImage("images/interface/sound-off.png", {50, 50});
    off_->isVisible = app.session.music == false;

    onTouch([this](const Touch& touch) {
        if (touch.phase == Phase::began) {
            takeFocus(touch);
            tween({.scale = 1.1}, 100ms, easing::outSine);
        } else if (touch.isOver()) {
            tween({.scale = 1}, 100ms, easing::outSine);
            toggle();
        }
        return true;
    });
}

void SoundSwitch::toggle() {
    const bool isOn = app_.session.music != true;
    // The click is requested before the switch, so it is not yet muted when the sound is being
    // turned off.
    app_.sounds.buttonSound();
    app_.sounds.toggleMusicAndSound(isOn);
    off_->isVisible = !isOn;
    commonUI::logEvent(app_, "menu", "buttonPress", isOn ? "soundOn" : "soundOff");
}

}  // namespace ashvolo::menu
