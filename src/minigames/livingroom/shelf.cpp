/*
 * Places the three tools and lets one finger carry one of them. A touch on a tool starts the grip,
 * the background passes on the finger's movements, and update() drops the tool once the finger has
 * left. All ways of dropping a tool meet in letGo(), which needs a grip to be there.
 */
#include "minigames/livingroom/shelf.hpp"

namespace ashvolo::livingroom {
namespace {

constexpr Point aboveTheFinger{0, -50};

}  // namespace

Shelf::Shelf(App& app, Node& night, Kids& kids, FuseBox& fuseBox) : Group(app.engine) {
    const Screen& screen = engine.screen;
    addImage("images/livingroom-ui.png", {704, 60}, {screen.left(), screen.bottom()})->anchor = {0, 1};
    flashlight = add<Flashlight>(app, addPlace(1), night, kids);
    key = add<KeyTool>(app, addPlace(2), fuseBox);
    extinguisher = add<ExtinguisherTool>(app, addPlace(3));
    makeLiftable(*flashlight);
    makeLiftable(*key);
    makeLiftable(*extinguisher);
}

ShelfTool::Place Shelf::addPlace(int index) {
    const Screen& screen = engine.screen;
    // On a screen 704 wide with its left edge at 0, places 1 to 3 lie at 176, 352 and 528.
    const double homeX = screen.left() + index * screen.width() / 4;
    const auto shadow = addImage("images/livingroom-ui-shadow.png", {62, 28}, {homeX, screen.bottom() - 20});
    shadow->blend = Blend::multiply;
    return {.home = {homeX, screen.bottom() - 50}, .shadow = shadow, .shadowFade = 500ms};
}

void Shelf::makeLiftable(ShelfTool& tool) {
    tool.onTouch([this, &tool](const Touch& touch) {
        // A second finger finds grip_ taken and lifts nothing.
        if (touch.phase == Phase::began && !grip_) {
            grip_.emplace(Grip{tool, CarryingFinger(touch)});
            tool.pickUp();
        }
        return false;
    });
}

void Shelf::objectMoved(const Touch& touch) {
    if (!grip_ || !grip_->finger.made(touch)) return;
    if (touch.isOver()) return letGo();
    grip_->tool.moveTo(touch.position + aboveTheFinger);
    if (flashlight->isOn()) flashlight->aim();
}

void Shelf::update() {
    if (grip_ && grip_->finger.hasLeft(engine.input)) letGo();
}

void Shelf::letGo() {
    grip_->tool.letGo();
    grip_.reset();
    onLetGo();
}

void Shelf::removeFlashlight() {
    flashlight->tween({.alpha = 0}, 1000ms, easing::inOutSine).then([this] {
        // letGo() drops whichever tool is held, so without this test another tool would fall from
        // the hand.
        if (flashlight->isDragging()) letGo();
        flashlight->hideShadow();
    });
}

}  // namespace ashvolo::livingroom
