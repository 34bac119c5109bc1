// Where a layer's sound comes from: oscillators, noise, struck things, voices and instruments.
#pragma once

#include "recipe.hpp"
#include "signal.hpp"

namespace assets::sounds {

/// One sounding of a layer.
struct Take {
    size_t length;
    double transpose;  ///< multiplies every frequency
    bool loops;        ///< it fills a whole loop, so its end must lead into its start

    /// How many times something of that rate goes round; in a loop, a whole number.
    double cycles(double rate) const {
        const double exact = rate * secondsIn(length);
        return loops ? std::round(exact) : exact;
    }
};

/// The layer's source, before its filters and its envelope.
Signal generate(const Layer& layer, const Take& take, Random& random);

}  // namespace assets::sounds
