/*
 * Keeps the picture, the foam and the sound of an extinguisher in step with one flag. Starting and
 * stopping return early when the flag already agrees; otherwise they set it first, because
 * showSpraying() reads it, and then switch the sound.
 */
#include "minigames/shared/extinguisher.hpp"

#include "toolkit/pex.hpp"

namespace ashvolo {

Extinguisher::Extinguisher(App& app, Size size, Point horn)
    : Group(app.engine),
      app_(app),
      spray_(add<Emitter>(pex::load(engine, "particle/extinguisher.pex", "particle/water2.png"))),
      spraying_(addImage("images/dist-on.png", {108, 113}, {55, 53})),
      resting_(addImage("images/dist.png", size)),
      hiss_(app.sounds) {
    spray_->moveTo(horn);
    // The flag is still false here, so this hides the spraying picture until the first start.
    showSpraying();
}

void Extinguisher::startExtinguishing() {
    if (isExtinguishing_) return;
    isExtinguishing_ = true;
    showSpraying();
    app_.sounds.play_sound("extinguisherStart");
    hiss_.start("extinguisher");
}

void Extinguisher::stopExtinguishing() {
    if (!isExtinguishing_) return;
    isExtinguishing_ = false;
    showSpraying();
    hiss_.stop();
}

void Extinguisher::showSpraying() {
    spraying_->isVisible = spray_->isVisible = isExtinguishing_;
    resting_->isVisible = !isExtinguishing_;
    isExtinguishing_ ? spray_->start() : spray_->stop();
}

}  // namespace ashvolo
