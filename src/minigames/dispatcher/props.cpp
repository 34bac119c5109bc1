/*
 * Puts four toys on the desk, each an image with its own touch handler. No state is kept beside
 * the images: the cup and the turning pencil read their own position or angle to choose the next
 * move. The handlers hold `app` by reference, and the mouse's holds `desk` too, so both must
 * outlive the images.
 */
#include "minigames/dispatcher/props.hpp"

#include "minigames/dispatcher/analytics.hpp"

namespace ashvolo::dispatcher {
namespace {

void addCoffee(App& app, Group& desk) {
    const auto coffee = desk.addImage("images/dispatch-coffee.png", {56, 47}, {510, 250});
    coffee->onTouch(Phase::ended, [&app, coffee] {
        app.sounds.play_sound("moveItem");
        // Goes back and forth between 510 and 500. A touch in mid-slide, at 505 say, sends it to
        // 510.
        coffee->tween({.x = coffee->x >= 510 ? 500 : 510}, 250ms, easing::outSine);
    });
}

void addHoppingPencil(App& app, Group& desk) {
    const auto pencil = desk.addImage("images/dispatch-pencil1.png", {51, 41}, {285, 240});
    pencil->onTouch([&app, pencil](const Touch& touch) {
        if (touch.phase != Phase::began) return false;
        logEvent(app, "objectTouched", "pencil1");
        app.sounds.play_sound("pencil");
        pencil->tween({.y = 230}, 250ms, easing::outSine);
        // Waits out the 250ms rise before it drops the pencil, so the two tweens don't pull at y
        // together.
        pencil->tween({.y = 240}, 500ms, easing::outBounce).delay(250ms);
        return true;
    });
}

void addMouse(App& app, Group& desk) {
    const auto mouse = desk.addImage("images/dispach-mouse.png", {43, 36}, {215, 240});
    mouse->onTouch([&app, &desk, mouse](const Touch& touch) {
        logEvent(app, "objectTouched", "mice");
        // The limits below are in the desk's coordinates, so the touch is converted first. A
        // finger at (300, 230) on the desk leaves the mouse at (280, 240).
        const Point finger = desk.toLocal(touch.position);
        mouse->moveTo({std::clamp(finger.x, 200.0, 280.0), std::clamp(finger.y, 240.0, 260.0)});
        return false;
    });
}

void addTurningPencil(App& app, Group& desk) {
    const auto pencil = desk.addImage("images/dispatch-pencil2.png", {43, 50}, {320, 240});
    const auto turn = [&app, pencil] {
        logEvent(app, "objectTouched", "pencil2");
        app.sounds.play_sound("moveItem");
        // From the starting angle of 0 it turns to -10, then to -5 and -10 by turns, and doesn't
        // come back to 0.
        pencil->tween({.rotation = pencil->rotation >= -5 ? -10 : -5}, 250ms, easing::outSine);
    };
    pencil->onTouch(Phase::ended, turn, Touches::consume);
}

}  // namespace

void addProps(App& app, Group& desk) {
    addCoffee(app, desk);
    addHoppingPencil(app, desk);
    addMouse(app, desk);
    addTurningPencil(app, desk);
}

}  // namespace ashvolo::dispatcher
