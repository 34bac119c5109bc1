// The sound manager: plays every sound by its key, keeps the music on a channel of its own and holds the
// player's two sound switches.
#pragma once

#include <map>

#include "platform/audio.hpp"

namespace ashvolo {

class App;

/// Where a sound plays; absent when nothing was played. Once the sound has ended its channel goes to the
/// next one, so keep the channel of a loop only, and forget it when you stop the loop.
using Channel = std::optional<int>;

struct SoundDefinition {
    std::string filename;
    double volume = 1;
};

using SoundTable = std::map<std::string, SoundDefinition, std::less<>>;

/// The game's sound effects, which start-up adds to `sounds_def`.
SoundTable gameSounds();

class Sounds {
public:
    explicit Sounds(App& app);

    SoundTable sounds_def;
    /// The sounds that have been loaded.
    std::map<std::string, Sound, std::less<>> sounds;
    struct {
        Channel bgMusic;
    } channels;

    /// Ignores a key that is loaded already or has no entry.
    void load_sound(std::string_view key);
    /// At the key's own volume unless one is given; `loops` is the number of extra passes, or `forever`.
    /// Plays nothing while the sound is off, or for a key without an entry.
    Channel play_sound(std::string_view key, std::optional<double> volume = {}, int loops = 0);
    Channel buttonSound(double volume = 1);

    // These do nothing for an absent channel.
    void stop_sound(Channel channel);
    void setVolume(Channel channel, double volume);
    void fade(Channel channel, double volume, Duration duration);
    /// Fades to silence and then stops.
    void fadeOut(Channel channel, Duration duration);

    /// Stops every channel from `from` on.
    void stop(int from = 1, bool keepMusic = false);

    /// Fades a loaded sound in as the music, and the music before it out.
    Channel bgMusic(std::string_view key = "bg_music", double volume = 1);
    /// For the length of a mission.
    void decreaseMusic();
    void increaseMusic();

    // Each sets its switch, saves it and returns it.
    bool toggleSound(bool state);
    bool toggleMusic(bool state);
    /// The home screen's switch: both in one save, so that the file never holds one without the other.
    bool toggleMusicAndSound(bool state);

    /// Stops everything and releases every sound.
    void destroy();

private:
    void load(std::string_view key, const std::string& filename);
    // Each changes the session in memory only.
    void setSound(bool state);
    void setMusic(bool state);

    App& app_;
    Audio& audio_;
    bool isSoundOn_, isMusicOn_;
};

}  // namespace ashvolo
