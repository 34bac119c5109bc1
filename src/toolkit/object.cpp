/*
 * Keeps registries of named parts and tasks, and one sound channel, for a scene object. Adding by
 * name returns the existing part when there is one, and cancelling or destroying by name also
 * drops the entry, which frees the name. pause() walks the same registries and passes the state on
 * to nested objects, so a part missing from them is not reached by name. channel_ is shared by the
 * sound methods, pause() and onRemove(), and plays_ tells which playback it belongs to.
 */
#include "toolkit/object.hpp"

#include <utility>

#include "core/common.hpp"
#include "toolkit/ui_effects.hpp"

namespace ashvolo {
namespace {

Logger logOf(const App& app) {
    return app.logger("OBJECT");
}

void cancelNamed(auto& tasks, const std::string& name) {
    // An unknown name does nothing. Extracting takes the task out of the map before it is
    // cancelled.
    if (auto entry = tasks.extract(name)) entry.mapped().cancel();
}

template <class T>
std::vector<Handle<T>> valuesOf(const std::map<std::string, Handle<T>>& registry) {
    std::vector<Handle<T>> values;
    values.reserve(registry.size());
    for (const auto& [name, value] : registry) values.push_back(value);
    return values;
}

}  // namespace

Handle<Group> Object::add_layer(const std::string& name) {
    if (name.empty()) {
        logOf(app)("ERROR - add_layer: missing parameters");
        return {};
    }
    // The lookup makes an empty entry for a new name, and the reference lets the new group be
    // stored in that same entry.
    Handle<Group>& layer = layers[name];
    if (layer)
        logOf(app)("WARNING - layer already exists: {}", name);
    else
        layer = addGroup();
    return layer;
}

Handle<Group> Object::add_group(const std::string& name, const std::string& layerName) {
    if (name.empty()) {
        logOf(app)("ERROR - add_group: missing parameters");
        return {};
    }
    // Tested with contains() first, because a plain lookup would leave an empty entry for an
    // unknown layer.
    Handle<Group> layer = layers.contains(layerName) ? layers[layerName] : Handle<Group>();
    Handle<Group>& group = groups[name];
    if (group) {
        logOf(app)("WARNING - group already exists: {}", name);
        // An existing group moves to the named layer if that layer exists. With an unknown layer
        // name it stays where it is, and no layer is made.
        if (layer) {
            layer->insert(*group);
            logOf(app)("WARNING - group reinserted to new parent: {}", layerName);
        }
        return group;
    }

    if (!layer && !layerName.empty()) {
        logOf(app)("WARNING - creating groups parent layer: {}", layerName);
        layer = add_layer(layerName);
    }
    // Without a layer name the group goes straight onto the object.
    group = layer ? layer->addGroup() : addGroup();
    return group;
}

void Object::cancel_transition(const std::string& name) {
    name.empty() ? transition.cancel() : cancelNamed(transitions, name);
}

void Object::cancel_timer(const std::string& name) {
    name.empty() ? timer.cancel() : cancelNamed(timers, name);
}

void Object::destroy_item(const std::string& name) {
    // The entry goes even when its handle is empty. A bounce is stopped while the node is still
    // there to be handed over.
    auto entry = items.extract(name);
    if (!entry || !entry.mapped()) return;
    ui_effects::bounce(app, *entry.mapped(), {.action = ui_effects::Action::stop});
    entry.mapped().remove();
}

void Object::onRemove() {
    if (on_destroy) on_destroy();
    app.sounds.stop_sound(std::exchange(channel_, {}));
}

// A call that changes nothing returns early, so on_pause runs once for each change. isPaused_ is
// set last, so is_paused() still gives the old state while on_pause runs.
void Object::pause(bool flag) {
    if (flag == isPaused_ || isRemoved()) return;
    if (on_pause) on_pause(flag);
    if (channel_) flag ? engine.audio.pause(*channel_) : engine.audio.resume(*channel_);
    setTimersAndTweensPaused(flag);
    transition.setPaused(flag);
    timer.setPaused(flag);
    for (auto& [name, tween] : transitions) tween.setPaused(flag);
    for (auto& [name, each] : timers) each.setPaused(flag);
    // Handles taken first, because a nested object's on_pause may change the registries.
    for (const Handle<Node>& item : valuesOf(items)) pauseItem(item, flag);
    for (const auto* registry : {&groups, &layers})
        for (const Handle<Group>& group : valuesOf(*registry))
            if (group) group->setTimersAndTweensPaused(flag);
    isPaused_ = flag;
}

// A nested object handles its own parts, so nothing more is done to it here; listed in
// ignore_pause, it is left alone entirely. A listed sprite keeps playing its frames, but its
// timers and tweens still freeze.
void Object::pauseItem(const Handle<Node>& item, bool flag) {
    if (!item) return;
    const bool playsOn = common::tableContains(ignore_pause, item);
    if (auto* object = dynamic_cast<Object*>(item.get())) {
        if (!playsOn) object->pause(flag);
        return;
    }
    if (auto* sprite = dynamic_cast<Sprite*>(item.get()); sprite && !playsOn)
        flag ? sprite->pause() : sprite->play();
    item->setTimersAndTweensPaused(flag);
}

// With sound switched off, or a sound that could not be loaded, returns the channel held so far,
// which may be empty, and options.callback is not run.
Channel Object::play_sound(const std::string& name, SoundOptions options) {
    if (app.session.sound != true) return channel_;
    app.sounds.load_sound(name);
    if (!app.sounds.sounds.contains(name)) return channel_;

    const auto definition = app.sounds.sounds_def.find(name);
    // The caller's volume comes first, then the one in the sound's definition, then 1.
    const double volume =
        options.volume.value_or(definition == app.sounds.sounds_def.end() ? 1 : definition->second.volume);
    channel_ = app.sounds.play_sound(name, volume, options.loops);
    logOf(app)("{}play sound {} on channel {} at volume {}", channel_ ? "" : "COULDNT ", name,
               channel_.value_or(0), volume);
    if (!channel_) return {};

    // Each playback takes a number, since a channel may be used again. If sound 1 finishes after
    // sound 2 has started, it finds plays_ at 2 and leaves channel_ alone, but its own callback
    // still runs.
    engine.audio.whenFinished(*this, *channel_, [this, channel = *channel_, play = ++plays_, options] {
        logOf(app)("playback finished on channel {}", channel);
        if (play == plays_) channel_.reset();  // A sound started since keeps its channel.
        if (options.callback) options.callback();
    });
    return channel_;
}

void Object::cancel_sound() {
    if (!channel_) return;
    logOf(app)("stop sound on channel {}", *channel_);
    // channel_ is emptied before the stop is carried out, so whatever the stop sets off finds no
    // channel here.
    app.sounds.stop_sound(std::exchange(channel_, {}));
}

void Object::fade_sound(Duration duration) {
    if (!channel_) return;
    logOf(app)("fade sound on channel {}", *channel_);
    app.sounds.fadeOut(channel_, duration);
}

}  // namespace ashvolo
