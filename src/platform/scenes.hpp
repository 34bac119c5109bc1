// The scene manager. Scenes reach each other by name only, and every entry builds its scene anew.
#pragma once

#include <map>

#include "platform/display/group.hpp"

namespace ashvolo {

enum class ScenePhase { will, did };

/// One visit to one screen: constructing it is "create", removing it is "destroy".
class Scene : public Group {
public:
    using Group::Group;

    virtual void show(ScenePhase /*phase*/) {}
    virtual void hide(ScenePhase /*phase*/) {}
    /// Answers whether the scene has a use of its own for the back key.
    virtual bool handlesBackButton() const { return false; }
    virtual void onBackButtonPressed() {}
};

struct SceneEffect {
    enum class Kind { none, fade };
    Kind kind = Kind::none;
    Duration time{};
};

class Scenes {
public:
    /// Adds the new scene to the group it is handed.
    using Factory = std::function<Handle<Scene>(Group& parent)>;

    explicit Scenes(Engine& engine);

    void define(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }
    bool isDefined(const std::string& name) const { return factories_.contains(name); }

    /// The scene that is left is hidden and removed before the next is built and shown. An unknown name
    /// is reported and changes nothing.
    void gotoScene(const std::string& name, SceneEffect effect = {});

    /// Already the new name while a scene is being built; empty before the first.
    const std::string& currentName() const { return currentName_; }
    const std::string& previousName() const { return previousName_; }
    /// Empty while a scene is being built.
    Handle<Scene> current() const { return current_; }

    /// Sent with the name of the scene that is about to be hidden.
    Signal<void(const std::string&)> leaving;

private:
    void change(std::string name, Duration fadeIn);

    Handle<Group> layer_;
    std::map<std::string, Factory> factories_;
    Handle<Scene> current_;
    std::string currentName_, previousName_;
};

}  // namespace ashvolo
