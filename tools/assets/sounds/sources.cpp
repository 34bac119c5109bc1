/*
 * Turns a layer into raw samples, with one branch for each kind of source. For the pitched waves,
 * strikes and voices, the pitch is first worked out as a phase step per sample, and adding up
 * these steps drives a wave function or a sum of fading partials. Random draws come from one
 * generator passed along by reference, so their order is part of the result.
 */
#include "sources.hpp"

#include <numeric>

#include "effects.hpp"
#include "instruments.hpp"

namespace assets::sounds {

namespace {

constexpr double highestPartial = 16000;

/// How far the wave advances with each sample, in cycles.
Signal phaseSteps(const Layer& layer, const Take& take, Random& random) {
    const Curve jitter = Curve::wandering(take.cycles(layer.jitter.rate), random);
    Signal steps(take.length);
    for (size_t i = 0; i < take.length; ++i) {
        const double position = progress(i, take.length);
        const double semitones =
            layer.vibrato.depth * std::sin(tau * take.cycles(layer.vibrato.rate) * position) +
            layer.jitter.depth * jitter.at(position);
        // Twelve semitones double the step, and dividing by the sample rate turns cycles per
        // second into cycles per sample.
        steps[i] = layer.pitch.at(position) * take.transpose * std::exp2(semitones / 12) / sampleRate;
    }
    // A loop must hold whole cycles, or the wave would jump where it starts again. With 2.5 cycles
    // each step is multiplied by 3 / 2.5 = 1.2, so the pitch may rise but never drops.
    if (take.loops) {
        const double cycles = std::accumulate(steps.begin(), steps.end(), 0.0);
        amplify(steps, std::ceil(cycles) / cycles);
    }
    return steps;
}

/// A sawtooth whose jump is rounded over two samples, which keeps it from aliasing.
double sawAt(double phase, double step) {
    const double ramp = 2 * phase - 1;
    // The added square is 1 at phase 0 and falls to 0 one step later, so the curve meets the jump
    // at 0 from both sides.
    if (phase < step) return ramp + std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return ramp - std::pow(1 - (1 - phase) / step, 2);
    return ramp;
}

double squareAt(double phase, double step) {
    // Half a cycle apart, the ramps cancel: -0.5 - 0.5 = -1 at phase 0.25, and 1 at 0.75.
    return sawAt(phase, step) - sawAt(std::fmod(phase + 0.5, 1), step);
}

double sineAt(double phase, double /*step*/) {
    return std::sin(tau * phase);
}

Signal oscillate(double (*wave)(double phase, double step), Signal steps) {
    double phase = 0;
    for (double& sample : steps) {
        // The step is read before the wave takes its place in the same buffer.
        const double step = sample;
        sample = wave(phase, step);
        phase = std::fmod(phase + step, 1);
    }
    return steps;
}

Signal noise(const Take& take, Random& random) {
    Signal signal(take.length);
    for (double& sample : signal) sample = random.between(-1, 1);
    return signal;
}

/// No two blows land on the same spot, so each wakes the partials a little differently.
Signal strike(const Layer& layer, const Take& take, Random& random) {
    const Signal steps = phaseSteps(layer, take, random);
    Signal signal(take.length);
    for (const Partial& partial : layer.material) {
        // A skipped partial makes no draws, so the limit also changes the random values that later
        // partials get.
        if (peakOf(steps) * sampleRate * partial.pitch > highestPartial) continue;
        const double loss = decayed(secondsIn(1), *layer.decay * partial.decay);
        double gain = partial.gain * random.between(0.7, 1);
        double phase = random.between(0, 1);
        for (size_t i = 0; i < take.length; ++i) {
            signal[i] += gain * std::sin(tau * phase);
            phase += steps[i] * partial.pitch;
            gain *= loss;
        }
    }
    return signal;
}

/// Buzzing vocal cords and breath, through the resonances of a mouth.
Signal voice(const Layer& layer, const Take& take, Random& random) {
    constexpr std::array<double, 3> sharpness{3.5, 7, 9};
    constexpr double presenceGain = 0.4;
    const double mouth = take.transpose / layer.throat;

    Signal signal = oscillate(sawAt, phaseSteps(layer, take, random));
    for (size_t i = 0; i < take.length; ++i) {
        signal[i] = std::lerp(signal[i], random.between(-1, 1), layer.breath.at(progress(i, take.length)));
    }
    // Taken before the loop below, which overwrites the signal with one low pass after another.
    const Signal presence = filtered(signal, {Pass::band, layer.formants.back(), 4, mouth}, take.loops);
    for (size_t i = 0; i < layer.formants.size(); ++i) {
        signal = filtered(signal, {Pass::low, layer.formants[i], sharpness[i], mouth}, take.loops);
    }
    // Without some treble let past the resonances, a high "oo" is hardly more than a whistle.
    for (size_t i = 0; i < take.length; ++i) signal[i] += presenceGain * presence[i];
    return filtered(signal, {Pass::low, Curve::constant(4700), 5, mouth}, take.loops);
}

}  // namespace

Signal generate(const Layer& layer, const Take& take, Random& random) {
    switch (layer.source) {
        case Source::sine: return oscillate(sineAt, phaseSteps(layer, take, random));
        case Source::saw: return oscillate(sawAt, phaseSteps(layer, take, random));
        case Source::square: return oscillate(squareAt, phaseSteps(layer, take, random));
        case Source::noise: return noise(take, random);
        case Source::strike: return strike(layer, take, random);
        case Source::voice: return voice(layer, take, random);
        // The take is not passed on, so its length and transpose have no effect here.
        case Source::notes: return play(*layer.instrument, layer.score.perform(random));
    }
    return {};
}

}  // namespace assets::sounds
