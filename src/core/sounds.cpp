/*
 * Loads sounds by key, plays them as effects or as looping music, and keeps the player's two
 * switches in step with the session. Effects are checked against the sound switch before they
 * start, while music starts even when switched off and is then paused, so that it can be resumed
 * later. The channel of the current music is remembered, and fades, pauses and the switch act on
 * it. An empty channel stands for nothing playing and is accepted wherever a channel is passed in.
 */
#include "core/sounds.hpp"

#include "core/app.hpp"

namespace ashvolo {
namespace {

constexpr int reservedChannels = 2;
constexpr const char* genericSound = "sfx/snd_generic.mp3";

constexpr double missionMusicVolume = 0.13, stationMusicVolume = 0.3;
constexpr Duration musicVolumeChange = 1300ms, musicFadeIn = 3s, musicFadeOut = 1s;

}  // namespace

// A session that lacks these fields starts with sound off but music on.
Sounds::Sounds(App& app)
    : sounds_def{{"grab", {genericSound, 1}}},
      app_(app),
      audio_(app.engine.audio),
      isSoundOn_(app.session.sound.value_or(false)),
      isMusicOn_(app.session.music.value_or(true)) {
    audio_.reserveChannels(reservedChannels);
    audio_.setMasterVolume(1);
    load("button_sound", genericSound);
    load("bg_music", "sfx/bg_music.mp3");
    load_sound("grab");
}

// A file that fails to load leaves no entry, so playing its key later returns an empty channel.
void Sounds::load(std::string_view key, const std::string& filename) {
    if (auto sound = audio_.load(filename)) sounds.emplace(key, std::move(*sound));
}

// Does nothing for a key that is loaded or has no definition. A defined sound that failed to load
// is tried again at each play.
void Sounds::load_sound(std::string_view key) {
    const auto entry = sounds_def.find(key);
    if (entry != sounds_def.end() && !sounds.contains(key)) load(key, entry->second.filename);
}

Channel Sounds::play_sound(std::string_view key, std::optional<double> volume, int loops) {
    if (!isSoundOn_) return {};
    load_sound(key);
    const auto sound = sounds.find(key);
    if (sound == sounds.end()) return {};

    const auto entry = sounds_def.find(key);
    // The caller's volume wins, then the one in the definition, then 1.
    const double ownVolume = entry == sounds_def.end() ? 1 : entry->second.volume;
    return audio_.play(sound->second, {.volume = volume.value_or(ownVolume), .loops = loops});
}

Channel Sounds::buttonSound(double volume) {
    if (isSoundOn_) app_.engine.print("playing button sound");
    return play_sound("button", volume);
}

void Sounds::stop_sound(Channel channel) {
    if (channel) audio_.stop(*channel);
}

void Sounds::setVolume(Channel channel, double volume) {
    if (channel) audio_.setVolume(*channel, volume);
}

void Sounds::fade(Channel channel, double volume, Duration duration) {
    if (channel) audio_.fade(*channel, volume, duration);
}

void Sounds::fadeOut(Channel channel, Duration duration) {
    if (channel) audio_.fadeOut(*channel, duration);
}

// The last channel is included: the numbers run from `from` to channelCount.
void Sounds::stop(int from, bool keepMusic) {
    for (int channel = from; channel <= Audio::channelCount; ++channel) {
        if (channel == channels.bgMusic) {
            if (keepMusic) continue;
            // The channel goes to the next effect, which the music's fades and pauses must not reach.
            channels.bgMusic.reset();
        }
        audio_.stop(channel);
    }
}

Channel Sounds::bgMusic(std::string_view key, double volume) {
    // Music that is playing fades out on its old channel while the new track fades in, so the two
    // overlap for up to a second.
    if (channels.bgMusic && audio_.isPlaying(*channels.bgMusic))
        fadeOut(channels.bgMusic, musicFadeOut);
    else
        stop_sound(channels.bgMusic);
    // Forgotten before the lookup, so that an unknown key leaves no stale channel for later fades
    // and pauses.
    channels.bgMusic.reset();

    // Unlike play_sound(), this does not load on demand; the key must already be in `sounds`.
    const auto music = sounds.find(key);
    if (music == sounds.end()) return {};
    channels.bgMusic =
        audio_.play(music->second, {.volume = volume, .loops = forever, .fadeIn = musicFadeIn});
    if (channels.bgMusic && !isMusicOn_) audio_.pause(*channels.bgMusic);
    return channels.bgMusic;
}

void Sounds::decreaseMusic() {
    app_.engine.print("decreaseMusic");
    fade(channels.bgMusic, missionMusicVolume, musicVolumeChange);
}

void Sounds::increaseMusic() {
    app_.engine.print("increaseMusic");
    fade(channels.bgMusic, stationMusicVolume, musicVolumeChange);
}

// Takes on the given state instead of flipping the present one, and returns it.
bool Sounds::toggleSound(bool state) {
    setSound(state);
    app_.utils.persistence.saveSession();
    return state;
}

bool Sounds::toggleMusic(bool state) {
    setMusic(state);
    app_.utils.persistence.saveSession();
    return state;
}

// Both switches change before the one save, so the record is written once.
bool Sounds::toggleMusicAndSound(bool state) {
    setMusic(state);
    setSound(state);
    app_.utils.persistence.saveSession();
    return state;
}

// Affects later effects only; those already playing run on.
void Sounds::setSound(bool state) {
    app_.session.sound = isSoundOn_ = state;
}

void Sounds::setMusic(bool state) {
    if (const Channel music = channels.bgMusic) {
        if (state)
            audio_.resume(*music);
        else
            audio_.pause(*music);
    }
    app_.session.music = isMusicOn_ = state;
}

void Sounds::destroy() {
    // Channels are stopped first, while the sounds they play still exist.
    stop();
    sounds.clear();
}

}  // namespace ashvolo
