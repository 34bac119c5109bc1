/*
 * Rattles a node with three tweens: 100 ms out to -3, two 200 ms swings, then back to 0 after 500
 * ms.
 */
#include "minigames/shared/wobble.hpp"

namespace ashvolo {

void wobble(Node& object) {
    constexpr double angle = 3;
    object.tween({.rotation = -angle}, 100ms, easing::outExpo);
    object.tween({.rotation = angle}, 200ms, easing::continuousLoop).delay(100ms).repeat(2);
    object.tween({.rotation = 0}, 100ms, easing::inExpo).delay(500ms);
}

}  // namespace ashvolo
