// The application object: all that the game shares. Start-up makes one, and it is handed down as `app`.
#pragma once

#include "core/logger.hpp"
#include "core/sounds.hpp"
#include "core/utils.hpp"
#include "platform/engine.hpp"

namespace ashvolo {

struct SkeletonData;

/// What the scenes hand to each other during one run. It is never saved.
struct GameData {
    std::optional<std::string> nextMinigame{}, lastMinigame{};
    bool skipGarage = false;
    Channel bellSoundChannel{};  ///< The hub's alarm, while it rings on through the pole and the garage.
    bool wardrobeOpenedBefore = false;
};

/// Something that lies over a scene and that the back key closes.
class Dialog : public Group {
public:
    using Group::Group;
    virtual void hide() = 0;
};

/// What the game asks of the ads core.
class Interstitials {
public:
    virtual ~Interstitials() = default;
    /// Answers whether an ad was handed to a network for display.
    virtual bool show_interstitial(const std::string& placement, bool force, bool disablePanel) = 0;
};

/// True while any overlay keeps the back key for itself. Overlays can overlap, so each has its own hold.
class KeyBlock {
public:
    /// The hold lasts until it is cancelled or its owner ends.
    Task hold(Owner& owner);
    explicit operator bool() const { return holds_ > 0; }

private:
    int holds_ = 0;
};

/// The settings that the server can switch, as they stand after its answer.
struct RemoteConfigEvent {
    std::string status;
    bool rateDialog = false;
    std::optional<bool> more_tolvik_games{};
};

class App {
public:
    /// Reads the player's record, or makes and saves a new one.
    App(Engine& engine, Settings& settings);
    App(const App&) = delete;

    Logger logger(std::string prefix) const { return {engine, tolvik_settings, std::move(prefix)}; }
    /// For the scene changes that have no cover of their own.
    SceneEffect nextSceneEffect() const { return {effect_next, effect_time}; }

    Engine& engine;
    Settings& tolvik_settings;
    KeyBlock KEY_EVENT_BLOCKED;
    Utils utils;
    Session session;
    GameData gamedata;
    Sounds sounds;

    /// Null in builds that do not follow the device's language; readers have English texts of their own.
    const LanguageTable* curr_lang = nullptr;
    std::string suffix;  ///< Of the pictures on this screen: "" or "-hd".
    double sizeMultiply = 1;
    SceneEffect::Kind effect_next = SceneEffect::Kind::fade, effect_back = SceneEffect::Kind::fade;
    Duration effect_time{};

    /// Null until start-up has plugged the ads core in.
    Interstitials* lib_ads = nullptr;
    Signal<void(const RemoteConfigEvent&)> remote_config_event;

    /// The current scene's open dialog.
    Handle<Dialog> dialog;
    /// The parental gate, while it is open.
    Handle<Group> parentalGate;
    /// By path: a skeleton file is read once in a run.
    std::map<std::string, std::shared_ptr<const SkeletonData>> _cachedSkeletons;
};

}  // namespace ashvolo
