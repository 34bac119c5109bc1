/*
 * Turns contacts, lifting and letting go into effects on the room. The flashlight reports the kids
 * it meets and cuts its beam out of the dark, the key unlocks the fuse box when let go on it, and
 * the extinguisher sprays while it is both held and in contact with the fire. Each onLetGo() does
 * its own work first and then hands over to ShelfTool.
 */
#include "minigames/livingroom/tools.hpp"

#include "toolkit/fire.hpp"

namespace ashvolo::livingroom {
namespace {

constexpr double pictureScale = 0.8;
// Shared by the sensor and the mask, so that the light seen and the area that finds kids stay
// centred on the same point.
constexpr Point beamCenter{-50, -30};

}  // namespace

Flashlight::Flashlight(App& app, const Place& place, Node& night, Kids& kids)
    : ShelfTool(app, place, BoxShape{{70, 70}, beamCenter}),
      night_(night),
      kids_(kids),
      resting_(addImage("images/light.png", Size{75, 100} * pictureScale)),
      beam_(addImage("images/livingroom-light.png", {134, 108}, {15, 0})),
      flashlightMask_{engine.textures.load("images/livingroom-flashlight-mask.png"), {}, 0.5, 0.5} {
    beam_->isVisible = false;
    onCollision([this](const Collision& contact) {
        if (auto* kid = dynamic_cast<Kid*>(&contact.other)) kids_.onBeamContact(*kid, contact.phase);
    });
}

void Flashlight::aim() {
    // The mask doesn't follow the tool by itself, so this has to run after each move.
    flashlightMask_.position = position() + beamCenter;
    night_.mask = flashlightMask_;
}

void Flashlight::onPickUp() {
    switchOn(true);
    aim();
}

void Flashlight::onLetGo() {
    switchOn(false);
    night_.mask.reset();
    // A kid already near the left edge runs off now instead of waiting for the light to return.
    kids_.checkForFinishPositions();
    ShelfTool::onLetGo();
}

void Flashlight::switchOn(bool isOn) {
    isOn_ = isOn;
    beam_->isVisible = isOn_;
    resting_->isVisible = !isOn_;
    app.sounds.play_sound("flashlight");
}

KeyTool::KeyTool(App& app, const Place& place, FuseBox& fuseBox)
    : ShelfTool(app, place, BoxShape{{50, 70}}), fuseBox_(fuseBox) {
    addImage("images/livingroom-key.png", Size{61, 100} * pictureScale);
    isVisible = false;
    place.shadow->alpha = 0;
    onCollision([this](const Collision& contact) {
        if (&contact.other == &fuseBox_) isColliding_ = contact.phase == ContactPhase::began;
    });
}

void KeyTool::appear() {
    isVisible = true;
    showShadow();
}

void KeyTool::onLetGo() {
    if (isColliding_) fuseBox_.unlock();
    ShelfTool::onLetGo();
}

ExtinguisherTool::ExtinguisherTool(App& app, const Place& place)
    : ShelfTool(app, place, BoxShape{{20, 20}}),
      extinguisher_(add<Extinguisher>(app, Size{89, 100} * pictureScale, Point{25, 17})) {
    onCollision([this](const Collision& contact) {
        if (!dynamic_cast<Fire*>(&contact.other)) return;
        touchesFire_ = contact.phase == ContactPhase::began;
        updateSpray();
    });
}

void ExtinguisherTool::forgetFire() {
    // Clears the contact directly, so that the spray stops without waiting for a contact to end.
    touchesFire_ = false;
    updateSpray();
}

void ExtinguisherTool::onLetGo() {
    updateSpray();
    ShelfTool::onLetGo();
}

void ExtinguisherTool::updateSpray() {
    isDragging() && touchesFire_ ? extinguisher_->startExtinguishing() : extinguisher_->stopExtinguishing();
}

}  // namespace ashvolo::livingroom
