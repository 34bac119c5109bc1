/*
 * Plays through SDL_mixer's device but mixes in a VoiceMixer. Sounds are decoded whole and handed
 * to a voice, while a large MP3 is streamed as SDL_mixer's music. That music reaches mix as the
 * signal to be replaced, and the voice on musicChannel, which has no samples, passes it on with
 * its own volume.
 */
#include "platform/desktop/speakers.hpp"

#include <SDL_mixer.h>

#include <filesystem>
#include <map>

#include "platform/desktop/subsystem.hpp"
#include "platform/desktop/voice_mixer.hpp"

namespace ashvolo {
namespace {

constexpr int sampleRate = 44'100, stereo = 2, bufferFrames = 1024;
/// An MP3 file of this size would take too long to decode in one go.
constexpr std::uintmax_t smallestMusicBytes = 200'000;
/// Beyond this, the sounds that are not playing are forgotten.
constexpr size_t mostSamplesKept = 4'000'000;

bool isMusic(const std::string& path) {
    std::error_code error;
    // On an error file_size answers the largest number, so a missing MP3 counts as music and then
    // fails to load.
    return path.ends_with(".mp3") && std::filesystem::file_size(path, error) >= smallestMusicBytes;
}

}  // namespace

struct Speakers::Device {
    Device() {
        if (!audio.isUp()) return;
        // With no changes allowed, the callback is sure to get 16-bit stereo: 1024 frames are 4096
        // bytes, or 2048 samples.
        isOpen = Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, stereo, bufferFrames, nullptr, 0) == 0;
        if (isOpen) Mix_SetPostMix(mix, &mixer);
    }

    ~Device() {
        if (!isOpen) return;
        // The callback goes first, since it uses the mixer from the audio thread. The music must
        // be freed while the device is still open.
        Mix_SetPostMix(nullptr, nullptr);
        music.reset();
        Mix_CloseAudio();
        Mix_Quit();
    }

    static void mix(void* mixer, Uint8* bytes, int length) {
        static_cast<VoiceMixer*>(mixer)->mix(
            {reinterpret_cast<std::int16_t*>(bytes), length / sizeof(std::int16_t)});
    }

    bool stream(int channel, const std::string& path, int loops) {
        // There is one stream, so a voice still set to it would play the new piece too.
        if (musicChannel) mixer.stop(*musicChannel);
        musicChannel = channel;
        music.reset(Mix_LoadMUS(path.c_str()));
        mixer.play(channel, nullptr, loops);
        // loops counts repeats and Mix_PlayMusic counts plays, so 2 becomes 3.
        return music && Mix_PlayMusic(music.get(), loops == forever ? -1 : loops + 1) == 0;
    }

    /// Null for a file that cannot be decoded.
    std::shared_ptr<const VoiceMixer::Samples> decode(const std::string& path) {
        if (const auto found = sounds.find(path); found != sounds.end()) return found->second;
        const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV(path.c_str()),
                                                                     Mix_FreeChunk);
        if (!chunk) return nullptr;

        // The new sound is not counted yet. A use count of 1 means that no voice holds the
        // samples; a voice that has run out holds them until it is stopped or replaced.
        size_t kept = 0;
        for (const auto& [name, samples] : sounds) kept += samples->size();
        if (kept > mostSamplesKept)
            std::erase_if(sounds, [](const auto& sound) { return sound.second.use_count() == 1; });

        const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
        return sounds[path] =
                   std::make_shared<const VoiceMixer::Samples>(first, first + chunk->alen / sizeof(*first));
    }

    Subsystem audio{SDL_INIT_AUDIO};
    bool isOpen = false;
    VoiceMixer mixer;
    std::map<std::string, std::shared_ptr<const VoiceMixer::Samples>> sounds;
    /// SDL2_mixer streams one piece at a time.
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{nullptr, Mix_FreeMusic};
    std::optional<int> musicChannel;
};

Speakers::Speakers() : device_(std::make_unique<Device>()) {
    if (!device_->isOpen) device_.reset();
}

Speakers::~Speakers() = default;

bool Speakers::play(int channel, const std::string& path, int loops) {
    if (!device_) return true;
    stop(channel);
    // stop has freed this channel's own piece, so music still playing belongs to another channel,
    // and this file is then decoded whole.
    if (isMusic(path) && !Mix_PlayingMusic()) return device_->stream(channel, path, loops);
    const auto samples = device_->decode(path);
    if (samples) device_->mixer.play(channel, samples, loops);
    return samples != nullptr;
}

void Speakers::stop(int channel) {
    if (!device_) return;
    device_->mixer.stop(channel);
    if (device_->musicChannel != channel) return;
    device_->musicChannel.reset();
    device_->music.reset();
    // A pause would outlast the piece.
    Mix_ResumeMusic();
}

void Speakers::setPaused(int channel, bool paused) {
    if (!device_) return;
    device_->mixer.setPaused(channel, paused);
    // Without this the stream would run on unheard.
    if (device_->musicChannel == channel) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Speakers::setVolume(int channel, double volume) {
    if (device_) device_->mixer.setVolume(channel, volume);
}

}  // namespace ashvolo
