// The built sounds, as the game's own decoder hears them.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The device is opened at this rate, so all sample counts below convert to time by it.
constexpr int sampleRate = 44100;
constexpr int fullScale = 32768;
// Whole samples: 44.1 is cut to 44, so 100 of these are 4400 samples.
constexpr size_t millisecond = sampleRate / 1000;

using Samples = std::vector<Sint16>;
using Stretch = std::span<const Sint16>;

// Splits at any white space, line ends included; a name given twice is kept once.
std::set<std::string> names(const char* text) {
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), {}};
}

const std::string music = "bg_music.mp3";

const auto loops = names(R"(
    ambient-forest.wav ambient-water.wav bg_music.mp3 boat-engine.wav boat-slide.wav extinguisher02.wav
    fire-alarm.wav fire.wav gas.wav hosing.wav pan.wav truck-siren.wav)");

// The siren is played both ways.
const auto oneShots = names(R"(
    action-complete.wav boat-navigate.wav boat-water.wav bubble-show.wav bucket-spill.wav button.wav
    cat-01.wav cat-02.wav chair-fire.wav change-clothes.wav checkpoint-complete.wav close-gas.wav
    close-item.wav cutting-wood.wav dispatch-accident.wav dispatch-cave.wav dispatch-earthquake.wav
    dispatch-flood.wav dispatch-lightning.wav dispatch-mail.wav dispatch-mountain.wav dispatch-oil.wav
    dispatch-telephone.wav dispatch-tree.wav drop-item.wav drop-item02.wav electric-cable.wav
    electricity.wav extinguisher01.wav fire-escalate.wav flashlight.wav fuse.wav fusebox-unlock.wav
    game-complete.wav garage-door.wav get-coin.wav human-bounce.wav IAP-money.wav intro-engine.wav
    kid-saved01.wav kid-saved02.wav leave-minigame.wav lift-item.wav lift-item02.wav locked-drawer.wav
    moaning01.wav moaning02.wav moaning03.wav move-item.wav newspaper.wav open-item.wav pop-up.wav
    power-off.wav printer.wav rag.wav side-change.wav slide-item.wav snd_generic.mp3 truck-door.wav
    truck-siren.wav valve-shake.wav)");

const std::filesystem::path folder = std::filesystem::path(ASHVOLO_RESOURCES) / "sfx";

/// In mono; empty when the file cannot be decoded.
Samples decode(const std::string& name) {
    // Needs the open device, because Mix_LoadWAV converts to its format; that is what makes the
    // cast to 16-bit samples valid. The samples are copied out before the chunk is freed.
    const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> chunk(Mix_LoadWAV((folder / name).c_str()),
                                                                 Mix_FreeChunk);
    if (!chunk) return {};
    const auto* first = reinterpret_cast<const Sint16*>(chunk->abuf);
    // The length is in bytes, two to a sample.
    return {first, first + chunk->alen / sizeof(Sint16)};
}

// Relative to full scale: 32768 gives 0, 16384 about -6, and 0 gives minus infinity, which still
// compares as quieter than any limit.
double decibels(double amplitude) {
    return 20 * std::log10(amplitude / fullScale);
}

// Needs at least one sample. The signs promote both to int, so -32768 becomes 32768 without
// overflow.
int peakOf(Stretch samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, +highest);
}

// Needs at least one sample, since it divides by their number. Summing in double leaves room for
// the squares of a long sound.
double rmsOf(Stretch samples) {
    double energy = 0;
    for (double sample : samples) energy += sample * sample;
    return std::sqrt(energy / static_cast<double>(samples.size()));
}

int steepestStepIn(Stretch samples) {
    int steepest = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    return steepest;
}

/// Near 1 when one sound begins as a copy of the other, however loud.
double likeness(Stretch a, Stretch b) {
    // At most the first 400 ms are compared, and the loop takes every 17th sample: 17600 samples
    // come down to 1036 products.
    const size_t length = std::min({a.size(), b.size(), 400 * millisecond});
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < length; i += 17) {
        // A product is at most 32768 * 32768, or 2^30, which still fits in an int.
        ab += a[i] * b[i];
        aa += a[i] * a[i];
        bb += b[i] * b[i];
    }
    // Dividing by both energies cancels the volume: for a copy at half volume, 0.5 / sqrt(1 *
    // 0.25) is 1. The absolute value catches a copy turned upside down too.
    return std::abs(ab) / std::sqrt(aa * bb);
}

/// One test for all that is checked, because decoding is what takes the time.
TEST(Sounds, AreAllThereDistinctAndClean) {
    // Must be set before the device opens; with the dummy driver the test needs no sound card.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The last 0 allows no change of format, so the samples are mono, 16-bit and at sampleRate, as
    // decode() assumes.
    ASSERT_EQ(Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0), 0) << Mix_GetError();
    std::map<std::string, Samples> sounds;
    for (const auto& table : {loops, oneShots}) {
        for (const auto& name : table) sounds[name] = decode(name);
    }
    // The samples are copies of their own, so the mixer can go before the checks.
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);

    // An assertion, because an undecoded sound is empty and the checks below take stretches from
    // both ends.
    for (const auto& [name, samples] : sounds) ASSERT_GT(samples.size(), 100 * millisecond) << name;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        EXPECT_TRUE(sounds.contains(file.path().filename())) << file.path() << " is not in the tables";
    }

    for (const auto& [name, samples] : sounds) {
        SCOPED_TRACE(name);
        // The limits as amplitudes: -1 dB is about 29200, -38 dB about 412 and -46 dB about 164.
        EXPECT_LT(decibels(peakOf(samples)), -1) << "clips";
        EXPECT_GT(decibels(rmsOf(samples)), -38) << "is as good as silent";
        // Starts after the sound itself, so each pair is compared once.
        for (auto other = sounds.upper_bound(name); other != sounds.end(); ++other) {
            EXPECT_LT(likeness(samples, other->second), 0.9) << "is the same as " << other->first;
        }

        const Stretch all = samples;
        if (oneShots.contains(name)) {
            EXPECT_LT(decibels(peakOf(all.first(2))), -46) << "starts with a click";
            EXPECT_LT(decibels(peakOf(all.last(millisecond))), -46) << "ends with a click";
        }
        if (loops.contains(name)) {
            EXPECT_GE(all.size(), 4U * sampleRate) << "is short enough to nag";
            // The jump from the last sample back to the first may be no steeper than the sound's
            // own steps near its ends. With steps of 300 and 250 there, a jump of 301 still
            // passes.
            const int usualStep = std::max(steepestStepIn(all.first(2 * millisecond)),
                                           steepestStepIn(all.last(2 * millisecond)));
            EXPECT_LE(std::abs(all.front() - all.back()), usualStep + 1) << "clicks at its seam";
        }
        // A sound in both tables is left out: as a one-shot it has to end almost silent, which
        // this check could take for a gap.
        if (loops.contains(name) && !oneShots.contains(name)) {
            for (Stretch edge : {all.first(10 * millisecond), all.last(10 * millisecond)}) {
                // 24 dB below the whole is about a sixteenth of its amplitude.
                EXPECT_GT(decibels(rmsOf(edge)), decibels(rmsOf(all)) - 24) << "has a gap at its seam";
            }
        }
    }

    // An encoder's padding, left in, would make the music stumble each time round.
    constexpr size_t bar = 2 * sampleRate;
    // A bar is two seconds, 88200 samples, and any remainder fails. With the minimum below, the
    // shortest music that passes is 23 bars, or 46 seconds.
    EXPECT_EQ(sounds[music].size() % bar, 0U);
    EXPECT_GE(sounds[music].size(), 45U * sampleRate);
}

}  // namespace
