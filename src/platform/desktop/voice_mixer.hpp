// Sums the channels into one signal. SDL2_mixer's own volumes have only 128 steps, which turns a quiet
// sound's fade into a staircase; these are exact, and glide from one value to the next.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/audio.hpp"

namespace ashvolo {

/// Channels count from 1. mix() may be called from another thread than the rest.
class VoiceMixer {
public:
    using Samples = std::vector<std::int16_t>;

    /// Without samples the channel plays the stream: the signal that mix() is handed.
    void play(int channel, std::shared_ptr<const Samples> samples, int loops);
    void stop(int channel);
    void setPaused(int channel, bool paused);
    void setVolume(int channel, double volume);

    /// Replaces the stream's next stretch with that of all channels together.
    void mix(std::span<std::int16_t> signal);

private:
    struct Voice {
        bool isPlaying = false, isPaused = false;
        std::shared_ptr<const Samples> samples{};
        size_t position = 0;
        int loops = 0;
        float volume = 1, lastVolume = 1;

        std::int16_t nextSample();
    };

    std::mutex mutex_;
    std::array<Voice, Audio::channelCount> voices_{};
    std::vector<float> sum_;
};

}  // namespace ashvolo
