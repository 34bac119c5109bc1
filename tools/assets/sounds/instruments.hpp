// Notes played on the sampled instruments of the General MIDI bank, by FluidSynth.
#pragma once

#include <vector>

#include "recipe.hpp"
#include "signal.hpp"

namespace assets::sounds {

/// In mono and dry, until the last note has rung out.
Signal play(Instrument instrument, const std::vector<Score::Note>& notes);

}  // namespace assets::sounds
