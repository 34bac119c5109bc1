// The 32 sound channels. Their volumes, fades and lengths are kept on the game clock, so the game
// plays the same with a sound device and without. Operations on a number that is no channel do nothing.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/task.hpp"

namespace ashvolo {

class Engine;
class Owner;

struct Sound {
    std::string name;  ///< As the game asked for it.
    std::string path;
    Duration length{};
};

class Audio {
public:
    static constexpr int channelCount = 32;

    struct PlayOptions {
        double volume = 1;
        int loops = 0;  ///< Extra passes, or `forever`.
        Duration fadeIn{};
    };

    explicit Audio(Engine& engine) : engine_(engine) {}

    /// A WAV or MP3 resource. One that is missing or broken is reported.
    std::optional<Sound> load(const std::string& name);

    /// Keeps the lowest `count` channels out of play()'s search.
    void reserveChannels(int count) { reserved_ = count; }
    /// Plays on the lowest free channel and returns it; nothing when all are busy.
    std::optional<int> play(const Sound& sound, const PlayOptions& options);
    /// Calls back, on a later step, once the sound now on the channel has ended or was stopped.
    Listener whenFinished(Owner& owner, int channel, Callback callback);

    void stop(int channel);
    void pause(int channel);
    void resume(int channel);
    void pauseAll();
    void resumeAll();

    /// Ends a fade in progress.
    void setVolume(int channel, double volume);
    void fade(int channel, double volume, Duration duration);
    /// Fades to silence and then stops.
    void fadeOut(int channel, Duration duration);
    void setMasterVolume(double volume);

    bool isPlaying(int channel) const;
    bool isPaused(int channel) const;
    double volume(int channel) const;
    /// The name of the sound that is playing or paused on the channel; empty when it is free.
    std::string soundOn(int channel) const;

    void step();
    /// Silences the device while the application is away, leaving the channels as they are.
    void setSuspended(bool suspended);

private:
    /// A level on its way to a target.
    struct Ramp {
        double value = 1, target = 1;
        Duration remaining{};
        void step();
    };

    struct Channel {
        std::string sound;
        std::optional<Duration> remaining;  ///< Absent while it loops for ever.
        bool isPaused = false;
        bool stopsAtSilence = false;
        Ramp volume, envelope;
        std::uint64_t serial = 0;  ///< Tells one play from the next.
    };

    Channel* find(int channel);
    const Channel* find(int channel) const;
    void setPaused(int channel, bool paused);
    void sendVolume(int channel);

    Engine& engine_;
    std::array<Channel, channelCount> channels_{};
    int reserved_ = 0;
    double masterVolume_ = 1;
    bool isSuspended_ = false;
};

}  // namespace ashvolo
