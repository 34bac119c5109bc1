/*
 * Plays timed notes on one sampled instrument and records them as a mono signal. Each note is
 * split into a press and a release, sorted by time; the player then alternates between rendering
 * up to the next event and sending that event to the synthesizer. The length of the recording
 * serves as the clock, so events have to come in order of time.
 */
#include "instruments.hpp"

#include <fluidsynth.h>

#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace assets::sounds {

namespace {

constexpr double ringOutSeconds = 2.5;

/// A synthesizer for one layer alone, so that no sound depends on what was rendered before it.
class Player {
public:
    explicit Player(Instrument instrument) {
        // FluidSynth sets up its shared tables without a lock.
        static std::mutex starting;
        // Held until the constructor ends, so loading the bank is covered too.
        const std::lock_guard lock(starting);

        settings.reset(new_fluid_settings());
        fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
        fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
        fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
        // Unpacking the whole bank takes many seconds; this unpacks the chosen instrument only.
        fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
        synth.reset(new_fluid_synth(settings.get()));

        const int font = fluid_synth_sfload(synth.get(), INSTRUMENT_BANK, 0);
        if (font == FLUID_FAILED || fluid_synth_program_select(synth.get(), 0, font, instrument.bank,
                                                               instrument.program) != FLUID_OK) {
            throw std::runtime_error("cannot load the instrument from " INSTRUMENT_BANK);
        }
    }

    /// Velocity 0 lets the key go.
    void press(int key, int velocity) { fluid_synth_noteon(synth.get(), 0, key, velocity); }

    void recordUntil(double time, Signal& recording) {
        // The subtraction is unsigned, so the time must not lie before what is already recorded.
        // Events that fall on the same sample give 0 and are sent with nothing rendered between
        // them.
        const size_t count = samplesIn(time) - recording.size();
        if (count == 0) return;
        std::vector<float> left(count), right(count);
        fluid_synth_write_float(synth.get(), static_cast<int>(count), left.data(), 0, 1, right.data(), 0, 1);
        for (size_t i = 0; i < count; ++i) recording.push_back(left[i] + right[i]);
    }

private:
    // Declared before the synthesizer and so destroyed after it, as FluidSynth requires.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> synth{nullptr, delete_fluid_synth};
};

}  // namespace

Signal play(Instrument instrument, const std::vector<Score::Note>& notes) {
    if (notes.empty()) throw std::runtime_error("there are no notes to play");
    struct Press {
        int key, velocity;
    };
    // Equal times keep the order of insertion: if a key is released just as a later note in the
    // list presses it again, the release goes first and the new note sounds.
    std::multimap<double, Press> presses;
    for (const auto& note : notes) {
        presses.insert({note.start, {note.key, note.velocity}});
        presses.insert({note.end, {note.key, 0}});
    }

    Player player(instrument);
    Signal recording;
    for (const auto& [time, press] : presses) {
        player.recordUntil(time, recording);
        player.press(press.key, press.velocity);
    }
    // With the last release at 4 s the recording is 6.5 s long.
    player.recordUntil(presses.rbegin()->first + ringOutSeconds, recording);
    return recording;
}

}  // namespace assets::sounds
