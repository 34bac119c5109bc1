// The game's three fill effects: a flickering flame, a white halo and a flat silhouette.
#pragma once

#include "platform/display/effect.hpp"

namespace ashvolo::fill_effects {

/// Waves the picture sideways: "amount", "intensity", "speed", "offset".
inline constexpr const char* fireshader = "filter.custom.fireshader";
/// "amount", "textureCenterX", "textureCenterY", "textureAspect".
inline constexpr const char* outlineshader = "filter.custom.outlineshader";
/// "r", "g", "b"; left white, the node's own colour decides.
inline constexpr const char* replaceColorShader = "filter.custom.replaceColorShader";

void define(Effects& effects);

}  // namespace ashvolo::fill_effects
