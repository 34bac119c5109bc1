// A sound that repeats until it is stopped. It forgets its channel then, so it never touches the sound
// that has the channel next.
#pragma once

#include <utility>

#include "core/sounds.hpp"

namespace ashvolo {

class SoundLoop {
public:
    explicit SoundLoop(Sounds& sounds) : sounds_(sounds) {}

    void start(std::string_view key, std::optional<double> volume = {}) {
        stop();
        channel_ = sounds_.play_sound(key, volume, forever);
    }

    /// Never while the sound is switched off.
    bool isPlaying() const { return channel_.has_value(); }
    void stop() { sounds_.stop_sound(std::exchange(channel_, {})); }
    void setVolume(double volume) { sounds_.setVolume(channel_, volume); }
    void fade(double volume, Duration duration) { sounds_.fade(channel_, volume, duration); }
    /// Fades to silence and then stops.
    void fadeOut(Duration duration) { sounds_.fadeOut(std::exchange(channel_, {}), duration); }

private:
    Sounds& sounds_;
    Channel channel_;
};

}  // namespace ashvolo
