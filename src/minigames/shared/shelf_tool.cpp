/*
 * Takes a tool through resting, being dragged and gliding home. The drag flag changes before the
 * subclass hook runs, and the default hook for letting go brings back the shadow and starts the
 * glide.
 */
#include "minigames/shared/shelf_tool.hpp"

namespace ashvolo {

ShelfTool::ShelfTool(App& app, const Place& place, decltype(BodyDefinition::shape) sensor)
    : Group(app.engine), app(app), place_(place) {
    moveTo(place.home);
    addBody({.shape = std::move(sensor), .isSensor = true, .isFixedRotation = true, .gravityScale = 0});
}

void ShelfTool::pickUp() {
    isDragging_ = true;
    // A glide still running would pull the tool away from the finger.
    glide_.cancel();
    hideShadow();
    toFront();
    onPickUp();
}

void ShelfTool::letGo() {
    isDragging_ = false;
    onLetGo();
}

void ShelfTool::onLetGo() {
    showShadow();
    glideHome();
}

void ShelfTool::glideHome(Callback onArrival) {
    glide_ = tween({.x = place_.home.x, .y = place_.home.y, .rotation = 0}, 200ms).delay(100ms);
    glide_.then(std::move(onArrival));
}

void ShelfTool::fadeShadow(double alpha) {
    // An earlier fade still under way would compete for the same alpha.
    place_.shadow->cancelTweens();
    place_.shadow->tween({.alpha = alpha}, place_.shadowFade, easing::inOutSine);
}

}  // namespace ashvolo
