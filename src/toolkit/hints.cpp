/*
 * Counts down to the next hint and bounces nodes.
 */
#include "toolkit/hints.hpp"

namespace ashvolo {
namespace {

constexpr Duration hintPeriod = 4s;
constexpr double swell = 0.1;

}  // namespace

void Hints::updateHints(double dt) {
    if (hasReached(0s, hintTime_)) {
        showNextHint_();
        // Set after the callback, so a setHintTime() made inside it is overwritten.
        hintTime_ = hintPeriod;
    }
    hintTime_ -= dt * 1s;
}

void bounceTool(Node& object) {
    // Call this on a node at rest, since its present scale is the one restored.
    const double scale = object.xScale;
    object.tween({.scale = scale + swell}, 100ms, easing::outSine);
    object.tween({.scale = scale}, 500ms, easing::outBounce).delay(100ms);
}

}  // namespace ashvolo
