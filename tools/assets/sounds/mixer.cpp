/*
 * Renders a recipe by laying the takes of its layers over each other in silent channels. Each take
 * is generated, filtered, given its envelope, set to its peak and then added at its start time.
 * Once the layers are in, the mix as a whole gets its room, loses its lowest frequencies, is faded
 * unless it loops, and is brought to its level. A layer draws its chances from one random
 * sequence, so a change in the order of draws changes the sound.
 */
#include "mixer.hpp"

#include <stdexcept>

#include "effects.hpp"
#include "sources.hpp"

namespace assets::sounds {

namespace {

constexpr double ceiling = -2;      // dBFS, with room for what MP3 and resampling add
constexpr double lowestPitch = 45;  // what lies below only eats headroom
// The first two are seconds, the last is a share of the length: a 2 s sound fades out over 0.24 s.
constexpr double takeFadeOut = 0.004, soundFadeIn = 0.002, soundFadeOutShare = 0.12;

void applyFilters(Signal& signal, const Layer& layer, const Take& take) {
    // Reads the signal as it is at the time of the call, so the band, low and high filters below
    // work one after another.
    const auto through = [&](Pass pass, const Curve& frequency, double q) {
        return filtered(signal, {pass, frequency, q, take.transpose}, take.loops);
    };
    if (!layer.body.empty()) {
        Signal sum(signal.size());
        for (double resonance : layer.body) {
            const Signal ring = through(Pass::band, Curve::constant(resonance), layer.q);
            std::ranges::transform(sum, ring, sum.begin(), std::plus{});
        }
        // Assigned after the loop, so that each resonance is fed the unfiltered signal and they
        // ring side by side.
        signal = sum;
    }
    if (layer.band) signal = through(Pass::band, layer.band, layer.q);
    if (layer.low) signal = through(Pass::low, layer.low, Filter::flat);
    if (layer.high) signal = through(Pass::high, layer.high, Filter::flat);
}

void applyEnvelope(Signal& signal, const Layer& layer, const Take& take, Random& random) {
    const Curve flutter = Curve::wandering(take.cycles(layer.flutter.rate), random);
    const double tremolos = take.cycles(layer.tremolo.rate);
    const bool decays = layer.decay && layer.source != Source::strike;  // whose partials do it themselves
    for (size_t i = 0; i < signal.size(); ++i) {
        const double position = progress(i, signal.size());
        if (layer.shape) signal[i] *= layer.shape.at(position);
        if (decays) signal[i] *= decayed(secondsIn(i), *layer.decay);
        // The gain swings between 1 - depth and 1, starting at the bottom: a depth of 0.4 begins
        // at 0.6 and reaches 1 half a cycle later.
        signal[i] *= 1 - layer.tremolo.depth * (0.5 + 0.5 * std::cos(tau * tremolos * position));
        // An exponent keeps the gain above 0. With a depth of 0.5, a curve value of 1 doubles the
        // sample and -1 halves it.
        signal[i] *= std::exp2(2 * layer.flutter.depth * flutter.at(position));
    }
    // A looping take has to run from its end into its start, so it gets no fades.
    if (!take.loops) fadeEnds(signal, layer.attack, takeFadeOut);
}

// Scatter wins over a fixed interval and uses just the first start time. With neither, the listed
// times are taken as they are and the limit has no effect.
std::vector<double> startTimes(const Layer& layer, double until, Random& random) {
    std::vector<double> times;
    if (layer.scatter > 0) {
        for (int i = 0; i < layer.scatter; ++i) times.push_back(random.between(layer.at.front(), until));
    } else if (layer.every) {
        for (double first : layer.at) {
            // Starting at 0, every 0.5 s until 2 s gives 0, 0.5, 1 and 1.5. Comparing whole
            // samples keeps a rounding error from adding one more at the limit.
            for (int i = 0; samplesIn(first + i * *layer.every) < samplesIn(until); ++i) {
                times.push_back(first + i * *layer.every);
            }
        }
    } else {
        times = layer.at;
    }
    return times;
}

class Mix {
public:
    explicit Mix(const Recipe& recipe)
        : recipe(recipe), channels(recipe.stereo ? 2 : 1, Signal(samplesIn(recipe.length))) {}

    void addLayer(const Layer& layer, Random& random) {
        // Without a length or decay of its own, a take lasts to the end of the sound; it can loop
        // if it also starts at 0.
        const bool endless = !layer.length && !layer.decay && layer.source != Source::notes;
        const auto times = startTimes(layer, layer.until.value_or(recipe.length), random);
        if (times.empty()) throw std::runtime_error("this layer is never heard");
        const auto [first, last] = std::ranges::minmax(times);
        for (double time : times) {
            // Runs from 0 at the earliest start to 1 at the latest, and steers rise and swell. A
            // single start counts as 0.
            const double position = last > first ? (time - first) / (last - first) : 0;
            // Rise and vary are in octaves: a rise of 1 doubles the transposition.
            const Take take{
                .length = samplesIn(layer.length.value_or(layer.decay.value_or(recipe.length - time))),
                .transpose = std::exp2(layer.rise.at(position) + random.between(-layer.vary, layer.vary)),
                .loops = recipe.loop && endless && time == 0};
            Signal signal = generate(layer, take, random);
            applyFilters(signal, layer, take);
            applyEnvelope(signal, layer, take, random);
            const double softening = std::exp2(-3 * random.between(0, layer.vary));
            // Set after filters and envelope, so the gain decides the peak whatever they took
            // away. A vary of 0.1 softens a take to no less than 0.81 of it.
            setPeak(signal, fromDecibels(layer.gain) * layer.swell.at(position) * softening);
            for (size_t channel = 0; channel < channels.size(); ++channel) {
                // In stereo, a pan of 0.3 gives 0.7 on the left and 1.3 on the right.
                add(signal, channel, time, 1 + (channel == 0 ? -layer.pan : layer.pan));
            }
        }
    }

    // The room comes before the high-pass, which thus cleans its rumble too, and the level comes
    // last because the earlier steps change it. Call it once, after the last layer.
    Channels finish() {
        for (size_t channel = 0; channel < channels.size(); ++channel) {
            Signal& signal = channels[channel];
            if (recipe.room > 0)
                add(reverberation(signal, recipe.roomDecay, channel), channel, 0, recipe.room);
            signal = filtered(signal, {Pass::high, Curve::constant(lowestPitch)}, recipe.loop);
            if (!recipe.loop) fadeEnds(signal, soundFadeIn, recipe.length * soundFadeOutShare);
        }
        setLevel();
        if (recipe.loop) startAtZeroCrossing();
        return channels;
    }

private:
    /// What rings past the end of a loop is heard at its start.
    void add(const Signal& signal, size_t channel, double time, double gain) {
        Signal& mix = channels[channel];
        const size_t start = samplesIn(time);
        // Without a loop, what runs past the end is cut off. In a loop of 1 s, a take of 0.5 s
        // placed at 0.8 s puts its last 0.3 s at the start.
        for (size_t i = 0; i < signal.size() && (recipe.loop || start + i < mix.size()); ++i) {
            mix[(start + i) % mix.size()] += signal[i] * gain;
        }
    }

    void setLevel() {
        double loudness = 0, peak = 0;
        for (const Signal& signal : channels) {
            loudness = std::max(loudness, loudnessOf(signal));
            peak = std::max(peak, peakOf(signal));
        }
        if (peak == 0) throw std::runtime_error(recipe.origin + ": the sound is silent");
        // The smaller gain wins. For a level of -17 dB, a loudness of 0.05 asks for about 2.8, but
        // a peak of 0.5 allows about 1.6. One gain for both channels keeps the stereo balance.
        const double gain = std::min(fromDecibels(recipe.level) / loudness, fromDecibels(ceiling) / peak);
        for (Signal& signal : channels) amplify(signal, gain);
    }

    /// A loop is also started from silence, and must not click then.
    void startAtZeroCrossing() {
        const auto step = [&](size_t i) {
            double sum = 0;
            for (const Signal& signal : channels) sum += std::abs(signal[i - 1]) + std::abs(signal[i]);
            return sum;
        };
        // Begins at 1 because each step also looks at the sample before it. The search covers at
        // most the first 20 ms, 882 samples.
        size_t best = 1;
        for (size_t i = 2; i < samplesIn(std::min(0.02, recipe.length)); ++i) {
            if (step(i) < step(best)) best = i;
        }
        // The channels turn by the same amount and stay aligned. The samples cut from the front go
        // to the back, so the loop itself is unbroken.
        for (Signal& signal : channels) std::ranges::rotate(signal, signal.begin() + std::ptrdiff_t(best));
    }

    // Held by reference, so the recipe must outlive the mix.
    const Recipe& recipe;
    Channels channels;
};

}  // namespace

Channels render(const Recipe& recipe) {
    Mix mix(recipe);
    for (size_t i = 0; i < recipe.layers.size(); ++i) {
        const Layer& layer = recipe.layers[i];
        // Dice of its own, so that changing one layer leaves the others as they were.
        Random random(recipe.file.string() + std::to_string(i));
        // The layer's own errors do not say where it was written, so its file and line are put in
        // front here.
        try {
            mix.addLayer(layer, random);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(layer.origin + ": " + error.what());
        }
    }
    return mix.finish();
}

}  // namespace assets::sounds
