// What is done to a signal once it exists: filters, fades, and the room it sounds in.
#pragma once

#include "curve.hpp"
#include "signal.hpp"

namespace assets::sounds {

enum class Pass { low, band, high };

struct Filter {
    static constexpr double flat = 0.707;  ///< the highest q without a resonant peak

    Pass pass;
    Curve frequency;
    double q = flat;
    double transpose = 1;  ///< multiplies the frequency
};

/// Two poles. A signal that is one turn of a loop stays seamless when `loops` is set.
Signal filtered(const Signal& signal, const Filter& filter, bool loops = false);

void fadeEnds(Signal& signal, double fadeIn, double fadeOut);

/// The signal's reverberation alone, `decay` seconds longer than it. Each channel gets other walls.
Signal reverberation(const Signal& signal, double decay, size_t channel);

/// The RMS of the loudest fifth of a second, without the bass that a tablet's speaker cannot play.
double loudnessOf(const Signal& signal);

}  // namespace assets::sounds
