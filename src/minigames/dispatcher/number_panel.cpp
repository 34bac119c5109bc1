/*
 * Asks for one number at a time from a shuffled order. show() picks the number and displays it,
 * the touch handlers compare each release with it, and the right one calls back to the owner and
 * leaves its button lit. update() then makes the buttons of earlier rounds glow.
 */
#include "minigames/dispatcher/number_panel.hpp"

#include "core/common.hpp"
#include "minigames/dispatcher/board.hpp"
#include "toolkit/hints.hpp"

namespace ashvolo::dispatcher {
namespace {

constexpr Duration fadeTime = 500ms;

bool isStrictlyInside(Point point, const Rect& box) {
    // The edges themselves count as outside.
    return point.x > box.left && point.x < box.right && point.y > box.top && point.y < box.bottom;
}

}  // namespace

NumberPanel::NumberPanel(App& app, std::function<void(int number)> onRightNumber)
    : Group(app.engine),
      onRightNumber_(std::move(onRightNumber)),
      order_(common::randomNumbersFromRange(app, 1, buttonCount, buttonCount)) {
    isVisible = false;
    addImage("images/comp-zoom-number-bcg.png", monitorSize, monitorCenter);
    for (int number = 1; number <= buttonCount; ++number) addButton(number);
}

void NumberPanel::addButton(int number) {
    // Numbers 1 to 5 stand at x 120, 180, 240, 300 and 360.
    const Point place{60 + 60 * number, 280};
    Button& added = button(number);
    added.face = addImage(fmt::format("images/dispatch-{}.png", number), {50, 50}, place);
    added.pressed = addImage(fmt::format("images/dispatch-{}-on.png", number), {50, 50}, place);
    added.pressed->isVisible = false;
    added.face->onTouch([this, number](const Touch& touch) {
        // A button that was rightly pressed takes no more touches.
        if (button(number).activated) return false;
        onButtonTouched(number, touch);
        return true;
    });
}

void NumberPanel::onButtonTouched(int number, const Touch& touch) {
    // These names refer to the stored button, so setting `activated` lasts beyond this call.
    auto& [face, pressed, activated] = button(number);
    if (touch.phase == Phase::began) {
        pressed->isVisible = true;
        face->takeFocus(touch);
    } else if (touch.isOver()) {
        // The touch must have begun on this button, end normally and end within it, on the wanted
        // number. If 3 is wanted, a press on 2 only lights it until the finger lifts.
        activated = touch.phase == Phase::ended && pressed->isVisible && number == wanted_ &&
                    isStrictlyInside(touch.position, face->bounds());
        pressed->isVisible = activated;
        if (!activated) return;
        bounceTool(*pressed);
        onRightNumber_(number);
    }
}

void NumberPanel::show() {
    isVisible = true;
    toFront();
    alpha = 0;
    tween({.alpha = 1}, fadeTime, easing::inOutSine);

    // Each call uses up one number, so show() can run five times; at() throws on a sixth.
    wanted_ = order_.at(asked_++);
    // The old picture has to go before its handle is overwritten, or it would stay on the panel.
    wantedPicture_.remove();
    wantedPicture_ =
        addImage(fmt::format("images/comp-zoom-n{}.png", wanted_), {50, 49}, monitorCenter + Point{20, 0});
    wantedPicture_->tween({.scale = 1.2}, 500ms, easing::continuousLoop).repeat(forever);
}

void NumberPanel::hide() {
    tween({.alpha = 0}, fadeTime, easing::inOutSine).then([this] { isVisible = false; });
}

void NumberPanel::update(double dt) {
    clock_ += dt;
    // Leaves out the number being asked for: after the third show() the first two glow, after the
    // first none. Their alpha swings between 0 and 0.5.
    for (size_t earlier = 0; earlier + 1 < asked_; ++earlier)
        button(order_[earlier]).pressed->alpha = 0.25 * std::sin(5 * clock_) + 0.25;
}

}  // namespace ashvolo::dispatcher
