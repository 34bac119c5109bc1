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
    showSpraying(false);
}

void Extinguisher::startExtinguishing() {
    if (isExtinguishing()) return;
    showSpraying(true);
    app_.sounds.play_sound("extinguisherStart");
    hiss_.start("extinguisher");
}

void Extinguisher::stopExtinguishing() {
    showSpraying(false);
    hiss_.stop();
}

void Extinguisher::showSpraying(bool isSpraying) {
    spraying_->isVisible = spray_->isVisible = isSpraying;
    resting_->isVisible = !isSpraying;
    isSpraying ? spray_->start() : spray_->stop();
}

}  // namespace ashvolo
