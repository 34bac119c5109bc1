/*
 * Computes curves as stateless functions of progress and looks them up by exact name. All but
 * continuousLoop lead from 0 to 1.
 */
#include "platform/easing.hpp"

#include <cmath>
#include <numbers>
#include <utility>

namespace ashvolo::easing {

using std::numbers::pi;

double linear(double t) {
    return t;
}

double inSine(double t) {
    // The cosine of the rounded pi / 2 is not quite 0, so the end is returned exactly.
    return t >= 1 ? 1 : 1 - std::cos(t * pi / 2);
}

double outSine(double t) {
    return std::sin(t * pi / 2);
}

double inOutSine(double t) {
    return (1 - std::cos(t * pi)) / 2;
}

double inQuad(double t) {
    return t * t;
}

double outQuad(double t) {
    return t * (2 - t);
}

double inOutQuad(double t) {
    return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}

double inExpo(double t) {
    // The power alone would give 2^-10, about 0.001, at the start; outExpo mirrors this and so
    // ends at exactly 1.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

double outExpo(double t) {
    return 1 - inExpo(1 - t);
}

double outBounce(double t) {
    if (t >= 1) return 1;
    // A fall and three bounces, each half as long and a quarter as high as the one before.
    const double time = t * 2.75;
    // A parabola dipping `height` below 1 at `apex`. Neighbours meet at 1: at time 2, both 1 - 1/4
    // + 0.5² and 1 - 1/16 + 0.25² give it.
    const auto arc = [time](double apex, double height) { return 1 - height + std::pow(time - apex, 2); };
    if (time < 1) return arc(0, 1);
    if (time < 2) return arc(1.5, 1.0 / 4);
    if (time < 2.5) return arc(2.25, 1.0 / 16);
    return arc(2.625, 1.0 / 64);
}

double continuousLoop(double t) {
    return 1 - std::abs(2 * t - 1);
}

Easing named(std::string_view name) {
    static constexpr std::pair<std::string_view, Easing> easings[] = {
        {"inSine", inSine},       {"outSine", outSine},
        {"inOutSine", inOutSine}, {"inQuad", inQuad},
        {"outQuad", outQuad},     {"inOutQuad", inOutQuad},
        {"inExpo", inExpo},       {"outExpo", outExpo},
        {"outBounce", outBounce}, {"continuousLoop", continuousLoop},
    };
    for (const auto& [known, easing] : easings)
        if (known == name) return easing;
    // Also the way "linear" itself is found, as the table leaves it out.
    return linear;
}

}  // namespace ashvolo::easing
