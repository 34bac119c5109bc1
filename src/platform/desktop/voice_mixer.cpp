/*
 * Adds the voices up in sum_ and writes the clamped result over the signal. One mutex guards the
 * voices, since the controls and mix may run on different threads.
 */
#include "platform/desktop/voice_mixer.hpp"

#include <algorithm>

namespace ashvolo {

void VoiceMixer::play(int channel, std::shared_ptr<const Samples> samples, int loops) {
    const std::scoped_lock lock(mutex_);
    Voice& voice = voices_.at(channel - 1);
    // The voice begins at its first sample, unpaused, and at the channel's volume without a glide.
    // Empty samples must not play, as nextSample reads before it checks for the end.
    voice = {.isPlaying = !samples || !samples->empty(),
             .samples = std::move(samples),
             .loops = loops,
             .volume = voice.volume,
             .lastVolume = voice.volume};
}

void VoiceMixer::stop(int channel) {
    const std::scoped_lock lock(mutex_);
    Voice& voice = voices_.at(channel - 1);
    voice.isPlaying = false;
    voice.samples.reset();
}

void VoiceMixer::setPaused(int channel, bool paused) {
    const std::scoped_lock lock(mutex_);
    voices_.at(channel - 1).isPaused = paused;
}

void VoiceMixer::setVolume(int channel, double volume) {
    const std::scoped_lock lock(mutex_);
    voices_.at(channel - 1).volume = static_cast<float>(volume);
}

std::int16_t VoiceMixer::Voice::nextSample() {
    const std::int16_t sample = (*samples)[position];
    if (++position == samples->size()) {
        position = 0;
        // A count of 2 gives three plays, and a negative one never runs down.
        isPlaying = loops != 0;
        if (loops > 0) --loops;
    }
    return sample;
}

void VoiceMixer::mix(std::span<std::int16_t> signal) {
    const std::scoped_lock lock(mutex_);
    sum_.assign(signal.size(), 0);
    for (Voice& voice : voices_) {
        // From 0 to 1 over 2048 samples, each step adds 1/2048. The signal is not overwritten
        // until all voices are summed, as a streaming voice still reads it.
        const float slope = (voice.volume - voice.lastVolume) / signal.size();
        for (size_t i = 0; i < signal.size() && voice.isPlaying && !voice.isPaused; ++i)
            sum_[i] += (voice.samples ? voice.nextSample() : signal[i]) * (voice.lastVolume + slope * i);
        voice.lastVolume = voice.volume;
    }
    // A sum of 30000 and 10000 becomes 32767 rather than wrapping round.
    std::ranges::transform(sum_, signal.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::clamp<float>(sample, INT16_MIN, INT16_MAX));
    });
}

}  // namespace ashvolo
