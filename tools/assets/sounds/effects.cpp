/*
 * Shapes finished signals and measures how loud they are. The filter can sweep its frequency over
 * the signal, the fades work in place, and the reverberation is a new signal made by feedback
 * through Delay rings. loudnessOf runs the same filter first, to leave out the bass. In a Delay,
 * reading comes before writing, because write() moves on to the next sample.
 */
#include "effects.hpp"

#include <array>

namespace assets::sounds {

namespace {

// Kept below half the sample rate, where the tangent in the filter grows without bound.
constexpr double highestCutoff = 0.45 * sampleRate;

/// A ring of samples: what is written now is read again one turn later.
class Delay {
public:
    explicit Delay(size_t length) : ring(length) {}

    double read() const { return ring[position]; }

    void write(double sample) {
        ring[position] = sample;
        position = (position + 1) % ring.size();
    }

private:
    Signal ring;
    size_t position = 0;
};

}  // namespace

// A state-variable filter with trapezoidal integrators, which stays stable however fast it is swept.
Signal filtered(const Signal& signal, const Filter& filter, bool loops) {
    Signal output(signal.size());
    const double damping = 1 / filter.q;
    double bandState = 0, lowState = 0;
    // In a loop, the first turn only serves to bring both states to where the end leaves them. The
    // second overwrites the output, so its start carries on from its end.
    for (int turn = 0; turn < (loops ? 2 : 1); ++turn) {
        for (size_t i = 0; i < signal.size(); ++i) {
            const double cutoff = filter.frequency.at(progress(i, signal.size())) * filter.transpose;
            const double g = std::tan(std::numbers::pi * std::min(cutoff, highestCutoff) / sampleRate);
            const double high = (signal[i] - (damping + g) * bandState - lowState) / (1 + g * (damping + g));
            const double band = g * high + bandState;
            const double low = g * band + lowState;
            bandState = g * high + band;
            lowState = g * band + low;
            // The band's peak gain is q, so multiplying by 1 / q brings it back to 1.
            output[i] = filter.pass == Pass::low ? low : filter.pass == Pass::high ? high : band * damping;
        }
    }
    return output;
}

void fadeEnds(Signal& signal, double fadeIn, double fadeOut) {
    const auto fade = [&](auto sample, double seconds) {
        // A fade longer than the signal is shortened to fit. In a short signal both fades can
        // overlap, and their factors multiply.
        const size_t count = std::min(samplesIn(seconds), signal.size());
        for (size_t i = 0; i < count; ++i)
            *sample++ *= 0.5 - 0.5 * std::cos(std::numbers::pi * progress(i, count));
    };
    fade(signal.begin(), fadeIn);
    fade(signal.rbegin(), fadeOut);
}

// Parallel echoes that lose their treble as they go round, smeared by all-pass filters.
Signal reverberation(const Signal& signal, double decay, size_t channel) {
    constexpr std::array<size_t, 8> echoLengths{1031, 1163, 1297, 1409, 1543, 1693, 1811, 1949};
    constexpr std::array<size_t, 3> smearLengths{547, 331, 127};
    constexpr size_t channelOffset = 29;
    constexpr double brightness = 0.6, smear = 0.6;

    Signal output(signal.size() + samplesIn(decay));
    for (size_t length : echoLengths) {
        Delay delay(length + channel * channelOffset);
        const double feedback = decayed(secondsIn(length), decay);
        double echo = 0;
        for (size_t i = 0; i < output.size(); ++i) {
            // Moves 60% of the way to the delayed sample, a simple low-pass. The result is fed
            // back, so each round dulls the echo further.
            echo = std::lerp(echo, delay.read(), brightness);
            delay.write((i < signal.size() ? signal[i] : 0) + echo * feedback);
            // Eight unrelated echoes add up in power, so dividing by the root of 8 keeps the level
            // near that of one.
            output[i] += echo / std::sqrt(echoLengths.size());
        }
    }
    for (size_t length : smearLengths) {
        Delay delay(length);
        for (double& sample : output) {
            // Both reads must come before the write, so that they see the same old sample. Feeding
            // forward with the opposite sign keeps all frequencies equally loud and only spreads
            // them in time.
            const double fed = sample + smear * delay.read();
            sample = delay.read() - smear * fed;
            delay.write(fed);
        }
    }
    return output;
}

double loudnessOf(const Signal& signal) {
    const size_t window = samplesIn(0.2);
    const Signal heard = filtered(signal, {Pass::high, Curve::constant(150)});
    double energy = 0, most = 0;
    for (size_t i = 0; i < heard.size(); ++i) {
        energy += heard[i] * heard[i];
        // Drops the sample that leaves the window, so energy covers at most the last 0.2 seconds.
        // A shorter sound is still divided by the full window: a steady tone of 0.05 seconds
        // measures half its level.
        if (i >= window) energy -= heard[i - window] * heard[i - window];
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

}  // namespace assets::sounds
