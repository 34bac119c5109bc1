// Turns a recipe into samples: shapes each layer, lays it where it belongs and sets the loudness.
#pragma once

#include "recipe.hpp"
#include "signal.hpp"

namespace assets::sounds {

Channels render(const Recipe& recipe);

}  // namespace assets::sounds
