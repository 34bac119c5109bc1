#include "minigames/shared/touch_pad.hpp"

#include "platform/engine.hpp"

namespace ashvolo {

TouchPad::TouchPad(Engine& engine) : Group(engine) {
    addTouchArea(engine.screen.size(), Screen::center);
    onTouch([this](const Touch& touch) {
        if (isEnabled) follow(touch);
        return isEnabled;
    });
}

std::optional<Point> TouchPad::finger() const {
    if (fingers_.empty()) return {};
    return fingers_.back().position;
}

void TouchPad::follow(const Touch& touch) {
    std::erase_if(fingers_, [&](const Touch& other) { return other.finger == touch.finger; });
    if (!touch.isOver()) {
        fingers_.push_back(touch);
        takeFocus(touch);  // So that it is also heard lifting over a button or a popup.
    }
    if (onTouched) onTouched(touch);
}

}  // namespace ashvolo
