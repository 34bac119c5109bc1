// The scene object: a group that knows the application, can be paused whole, has a sound of its own, and
// can keep its parts by name where the names come from data. Code that knows its parts keeps them as
// typed members instead; either way they all end with the object. Set `clip` to make it a container.
#pragma once

#include <map>

#include "core/app.hpp"
#include "toolkit/image_definition.hpp"

namespace ashvolo {

class Object : public Group {
public:
    struct SoundOptions {
        int loops = 0;
        std::optional<double> volume{};
        Callback callback{};  ///< Runs when the sound has ended or was stopped.
    };

    explicit Object(App& app) : Group(app.engine), app(app) {}

    App& app;

    std::map<std::string, Handle<Group>> layers, groups;
    std::map<std::string, Handle<Node>> items;
    std::map<std::string, Tween> transitions;
    std::map<std::string, Timer> timers;
    Tween transition;
    Timer timer;

    /// Runs once, however the object comes to be removed, while its parts are still there.
    Callback on_destroy;
    std::function<void(bool isPaused)> on_pause;

    /// A new layer on top, or the one that has this name already.
    Handle<Group> add_layer(const std::string& name);
    /// A new group on top of the object or of the named layer, or the one that has this name already.
    Handle<Group> add_group(const std::string& name, const std::string& layerName = {});
    Handle<Drawable> add_image(const ImageDefinition& definition) { return addDefined(*this, definition); }
    void set_scale(double scale = 1) { setScale(scale); }

    // Without a name, the object's own `transition` and `timer`.
    void cancel_transition(const std::string& name = {});
    void cancel_timer(const std::string& name = {});
    void destroy_item(const std::string& name);
    void destroy() { remove(); }

    /// Freezes or resumes the object's sound and the timers, tweens and sprites of all that it holds.
    void pause(bool flag);
    bool is_paused() const { return isPaused_; }
    /// The sprites and nested objects that play on through a pause.
    std::vector<Handle<Node>> ignore_pause;

    /// Stops with the object.
    Channel play_sound(const std::string& name, SoundOptions options);
    void cancel_sound();
    void fade_sound(Duration duration = 1s);
    Channel sound_channel() const { return channel_; }

protected:
    void onRemove() override;

private:
    void pauseParts(Group& group, bool flag);

    bool isPaused_ = false;
    Channel channel_;
    int plays_ = 0;
};

}  // namespace ashvolo
