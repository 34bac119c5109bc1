/*
 * Runs the sound channels on fixed steps and passes their state to an output device if the host
 * has one. play() claims a channel, step() moves its fades and counts down its length, and an
 * empty sound name marks it free again. The level sent out is the product of the channel's volume,
 * its fade envelope and the master volume.
 */
#include "platform/audio.hpp"

#include "platform/engine.hpp"
#include "platform/sound_file.hpp"

namespace ashvolo {

// Divides what is left of the way by the time left, which gives a straight line: from 1 to 0 in
// four steps the value is 0.75, 0.5, 0.25, 0. The last step assigns the target exactly, and a zero
// duration lands there without a division.
void Audio::Ramp::step() {
    if (hasReached(stepDuration, remaining)) {
        value = target;
        remaining = {};
    } else {
        value += (target - value) * (stepDuration / remaining);
        remaining -= stepDuration;
    }
}

std::optional<Sound> Audio::load(const std::string& name) {
    const FileContents contents = engine_.files.readWhole(name);
    if (!contents.bytes) {
        engine_.reportError(unreadResource("sound", name, *contents.failure));
        return {};
    }
    const auto length = soundLength(*contents.bytes);
    if (!length) {
        engine_.reportError("Broken sound: " + name);
        return {};
    }
    return Sound{name, *engine_.files.pathOf(name), *length};
}

std::optional<int> Audio::play(const Sound& sound, const PlayOptions& options) {
    int number = reserved_ + 1;
    while (!soundOn(number).empty()) ++number;
    // With every channel busy the search stops one past the last, since soundOn() is empty for a
    // number that is no channel, and find() then returns null.
    Channel* channel = find(number);
    if (!channel) return {};

    // Replacing the whole channel also clears a pause or a fade-out left by the previous sound.
    // Two loops make three passes, so the length is tripled. The raised serial lets whenFinished()
    // notice that the channel was reused.
    const double volume = std::clamp(options.volume, 0.0, 1.0);
    *channel = {.sound = sound.name,
                .remaining = sound.length * (options.loops + 1),
                .volume = {volume, volume},
                .envelope = {options.fadeIn > Duration::zero() ? 0.0 : 1.0, 1, options.fadeIn},
                .serial = channel->serial + 1};
    if (options.loops == forever) channel->remaining.reset();

    engine_.host.noteSound(sound.name, volume, options.loops);
    // Sent before the device starts, so that a fade-in begins silent.
    sendVolume(number);
    if (SoundOutput* output = engine_.host.soundOutput()) {
        if (!output->play(number, sound.path, options.loops))
            engine_.reportError("Broken sound: " + sound.name);
        // Only the device is paused here; the channel itself counts as playing, and
        // setSuspended(false) lets it sound.
        if (isSuspended_) output->setPaused(number, true);
    }
    return number;
}

// Checks every frame whether the channel is free or carries another serial. The pointer stays
// valid because the channels are a fixed array inside Audio. Cancelling before the callback makes
// it run once.
Listener Audio::whenFinished(Owner& owner, int number, Callback callback) {
    const Channel* channel = find(number);
    if (!channel) return {};
    const auto watch = std::make_shared<Listener>();
    *watch = owner.onFrame([watch, channel, serial = channel->serial, callback = std::move(callback)] {
        if (channel->serial == serial && !channel->sound.empty()) return;
        watch->cancel();
        callback();
    });
    return *watch;
}

void Audio::stop(int number) {
    Channel* channel = find(number);
    if (!channel || channel->sound.empty()) return;
    channel->sound.clear();
    channel->isPaused = false;
    if (SoundOutput* output = engine_.host.soundOutput()) output->stop(number);
}

void Audio::pause(int number) {
    setPaused(number, true);
}

void Audio::resume(int number) {
    setPaused(number, false);
}

void Audio::pauseAll() {
    for (int number = 1; number <= channelCount; ++number) pause(number);
}

void Audio::resumeAll() {
    for (int number = 1; number <= channelCount; ++number) resume(number);
}

void Audio::setPaused(int number, bool paused) {
    Channel* channel = find(number);
    if (!channel || channel->sound.empty()) return;
    channel->isPaused = paused;
    // The channel keeps its own pause flag, while the device is also silent during a suspension.
    if (SoundOutput* output = engine_.host.soundOutput()) output->setPaused(number, paused || isSuspended_);
}

void Audio::setSuspended(bool suspended) {
    isSuspended_ = suspended;
    // Sends each channel's own flag again, so sounds the game had paused stay paused when the
    // suspension ends.
    for (int number = 1; number <= channelCount; ++number) setPaused(number, isPaused(number));
}

void Audio::setVolume(int number, double volume) {
    fade(number, volume, {});
}

void Audio::fade(int number, double volume, Duration duration) {
    Channel* channel = find(number);
    if (!channel) return;
    channel->volume.target = std::clamp(volume, 0.0, 1.0);
    channel->volume.remaining = duration;
    if (duration > Duration::zero()) return;
    // With no time remaining, this one step jumps to the target, which is how setVolume() works
    // and why it ends a fade.
    channel->volume.step();
    sendVolume(number);
}

void Audio::fadeOut(int number, Duration duration) {
    Channel* channel = find(number);
    if (!channel) return;
    // Uses the envelope and not the volume, so a later setVolume() does not cancel the fade-out.
    // step() stops the sound once the envelope is exactly 0.
    channel->envelope.target = 0;
    channel->envelope.remaining = duration;
    channel->stopsAtSilence = true;
}

void Audio::setMasterVolume(double volume) {
    masterVolume_ = std::clamp(volume, 0.0, 1.0);
    for (int number = 1; number <= channelCount; ++number) sendVolume(number);
}

bool Audio::isPlaying(int number) const {
    const Channel* channel = find(number);
    return channel && !channel->sound.empty() && !channel->isPaused;
}

bool Audio::isPaused(int number) const {
    const Channel* channel = find(number);
    return channel && channel->isPaused;
}

double Audio::volume(int number) const {
    const Channel* channel = find(number);
    return channel ? channel->volume.value : 0;
}

std::string Audio::soundOn(int number) const {
    const Channel* channel = find(number);
    return channel ? channel->sound : "";
}

void Audio::step() {
    for (int number = 1; number <= channelCount; ++number) {
        Channel& channel = channels_[number - 1];
        if (channel.sound.empty()) continue;

        // Comparing the product before and after spares the device a message on steps where
        // nothing changed. Fades go on during a pause, but the remaining length does not.
        const double before = channel.volume.value * channel.envelope.value;
        channel.volume.step();
        channel.envelope.step();
        if (channel.volume.value * channel.envelope.value != before) sendVolume(number);

        if (channel.stopsAtSilence && channel.envelope.value == 0) {
            stop(number);
        } else if (channel.remaining && !channel.isPaused) {
            // The device is left to play out the tail that it is behind by.
            *channel.remaining -= stepDuration;
            if (*channel.remaining <= Duration::zero()) channel.sound.clear();
        }
    }
}

Audio::Channel* Audio::find(int number) {
    return number >= 1 && number <= channelCount ? &channels_[number - 1] : nullptr;
}

const Audio::Channel* Audio::find(int number) const {
    return const_cast<Audio*>(this)->find(number);
}

void Audio::sendVolume(int number) {
    // Indexes without a check, so callers must pass a number from 1 to channelCount.
    const Channel& channel = channels_[number - 1];
    if (SoundOutput* output = engine_.host.soundOutput())
        output->setVolume(number, channel.volume.value * channel.envelope.value * masterVolume_);
}

}  // namespace ashvolo
