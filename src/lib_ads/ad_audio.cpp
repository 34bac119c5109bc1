/*
 * Pauses all channels and turns the master volume down for an ad, then undoes both after a delay;
 * other stores' builds skip both calls.
 */
#include "lib_ads/ad_audio.hpp"

#include "core/app.hpp"

namespace ashvolo {
namespace {

constexpr double volumeUnderAd = 0.0001;
constexpr Duration resumeDelay = 1s;

}  // namespace

AdAudio::AdAudio(App& app) : Owner(app.engine), app_(app) {}

bool AdAudio::isNeeded() const {
    return app_.tolvik_settings.targetPlatform == Store::itunes;
}

void AdAudio::pause() {
    if (!isNeeded()) return;
    cancelTasks();  // The ad before this one must not bring the sound back.
    engine.audio.pauseAll();
    engine.audio.setMasterVolume(volumeUnderAd);
}

void AdAudio::resume() {
    if (!isNeeded()) return;
    after(resumeDelay, [this] {
        engine.audio.resumeAll();
        const Channel music = app_.sounds.channels.bgMusic;
        // resumeAll wakes the music too, so music that is switched off, or not yet decided, is
        // paused again before the volume returns.
        if (music && !app_.session.music.value_or(false)) engine.audio.pause(*music);
        engine.audio.setMasterVolume(1);
    });
}

}  // namespace ashvolo
