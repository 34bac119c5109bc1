/*
 * Covers the screen with a black rectangle whose alpha is tweened to show or hide it.
 */
#include "toolkit/transition_view.hpp"

#include "core/common.hpp"

namespace ashvolo {

TransitionView::TransitionView(App& app) : Shape(app.engine, Kind::rectangle, app.engine.screen.size()) {
    moveTo(Screen::center);
    color = colors::black;
    onTouch([&app](const Touch&) {
        common::print(app, "Touching transition view!");
        // Reports the touch as handled, so it stops at the cover.
        return true;
    });
}

void TransitionView::fadeTo(double target, Callback callback) {
    // Two fades would fight over alpha.
    cancelTweens();
    tween({.alpha = target}, 500ms, easing::inOutSine).then(std::move(callback));
}

}  // namespace ashvolo
