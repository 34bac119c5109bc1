/*
 * Layers smoke and flames over an emitter; the effect wavers the flames by itself, while
 * pulseSmoke() keeps the glow going by scheduling its own next call.
 */
#include "toolkit/fire.hpp"

#include "platform/engine.hpp"
#include "toolkit/fill_effects.hpp"
#include "toolkit/pex.hpp"

namespace ashvolo {

Fire::Fire(Engine& engine) : Group(engine) {
    emitter_ = add<Emitter>(pex::load(engine, "particle/smoke.pex", "images/kitchen-steam-particle.png"));
    emitter_->y = -5;
    largeFlame_ = addFlame("images/fire.png", {50, 65}, 0.9, 15, 15);
    smoke_ = addImage("images/smoke.png", {80, 80});
    smoke_->anchor.y = 0.7;
    smoke_->alpha = 0.4;
    smallFlame_ = addFlame("images/fire1-1.png", {30, 23}, 1, 10, 13);
    pulseSmoke();
}

Handle<Image> Fire::addFlame(const File& file, Size size, double anchorY, double intensity, double speed) {
    const auto flame = addImage(file, size);
    flame->anchor.y = anchorY;
    // Where the effect cannot be set, the flame stays as a still picture.
    if (flame->setEffect(fill_effects::fireshader)) {
        flame->effect->set("amount", 0.07);
        flame->effect->set("intensity", intensity);
        flame->effect->set("speed", speed);
        flame->effect->set("offset", engine.random.integer(1, 10) / 10.0);  // Neighbours waver out of step.
    }
    return flame;
}

void Fire::setSize(double size) {
    size_ = size;
    for (const auto& picture : {largeFlame_, smoke_, smallFlame_}) picture->setScale(size);
    // Puffs fade instead of scaling: at size 0.3 they have alpha 0.3, and above 1 they stay opaque
    // while the pictures grow.
    emitter_->alpha = std::clamp(size, 0.0, 1.0);
}

void Fire::pulseSmoke() {
    Random& random = engine.random;
    const Duration period(random.integer(500, 600));
    // Each share is at most half the period, so both tweens fit before the next pulse. Shares of
    // 0.4 and 0.3 leave the last 0.3 of the period at rest.
    const Duration rise = period * random.real(0.2, 0.5), fall = period * random.real(0.2, 0.5);
    const double peak = random.real(0.2, 0.3);
    smoke_->tween({.alpha = peak}, rise, easing::inOutSine);
    smoke_->tween({.alpha = peak / 4}, fall, easing::inOutSine).delay(rise);
    after(period, [this] { pulseSmoke(); });
}

}  // namespace ashvolo
