// The scene object: a group that knows the application, has a sound of its own, and can be paused with
// the parts and tasks that it names. Code that knows its parts keeps them as typed members instead. Set
// `clip` to make it a container.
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

    // What pause() reaches, under names for cancel_transition(), cancel_timer() and destroy_item(). A name
    // owns nothing: a part ends with its parent and a task with the node that made it, as anywhere else, so
    // name here only the object's parts and their tasks.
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
    /// Ends all that lies within the object, named or not.
    void destroy() { remove(); }

    /// Freezes or resumes the object's sound and its own timers and tweens, the tasks in `transition`,
    /// `timer`, `transitions` and `timers`, and the timers and tweens of each item, group and layer, but not
    /// of what lies within them: nested objects among the items pause in turn, and sprites stop playing.
    void pause(bool flag);
    bool is_paused() const { return isPaused_; }
    /// The sprites and nested objects among the items that play on through a pause.
    std::vector<Handle<Node>> ignore_pause;

    /// Stops with the object.
    Channel play_sound(const std::string& name, SoundOptions options);
    void cancel_sound();
    void fade_sound(Duration duration = 1s);
    Channel sound_channel() const { return channel_; }

protected:
    void onRemove() override;

private:
    void pauseItem(const Handle<Node>& item, bool flag);

    bool isPaused_ = false;
    Channel channel_;
    int plays_ = 0;
};

}  // namespace ashvolo
