// Screen fitting: whatever the shape of the device, the player sees no more than the design area.
#pragma once

#include "core/settings.hpp"

namespace ashvolo {

class Engine;

/// Moves the screen's origin into the design area and covers what lies outside it with black bars.
void fitScreen(Engine& engine, const Settings& settings);

}  // namespace ashvolo
