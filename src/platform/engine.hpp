// One running instance of the platform: the clock, the stage and every service. It holds no global
// state, so a process may run any number of them, with or without a window.
#pragma once

#include "platform/alerts.hpp"
#include "platform/audio.hpp"
#include "platform/device.hpp"
#include "platform/display/group.hpp"
#include "platform/host.hpp"
#include "platform/http.hpp"
#include "platform/input.hpp"
#include "platform/random.hpp"
#include "platform/scenes.hpp"
#include "platform/scheduler.hpp"

namespace ashvolo {

struct EngineOptions {
    Device device{};
    std::string resources{}, documents{};
    /// `documents`, open already (see FolderLock::folder()), or -1 when it could not be opened; when
    /// absent, the engine's files open it.
    std::optional<int> documentsFolder{};
    NetworkOptions network{};
    /// Each step waits for the work on pictures from outside that is under way, and each frame for their
    /// decoding, as a scripted run must to stay repeatable. Real time waits for neither.
    bool waitsForPictures = false;
};

struct LiveCounts {
    int nodes = 0, tweens = 0, timers = 0, listeners = 0, bodies = 0, textures = 0;
    bool operator==(const LiveCounts&) const = default;
};

/// A day of the device's calendar.
struct Date {
    int year = 0, month = 0, day = 0;
    auto operator<=>(const Date&) const = default;
};

class Engine {
    // Declared first, because every other member counts in it until it is destroyed.
    LiveCounts counts_;

public:
    Engine(Host& host, const EngineOptions& options);
    Engine(const Engine&) = delete;
    ~Engine();

    /// Advances the game by 1/60 s: finished requests and checks of pictures, timers, tweens, per-frame
    /// listeners, physics, contacts. Does nothing while the application is suspended.
    void step();

    /// Game time since launch.
    Duration now() const { return stepDuration * static_cast<double>(steps_); }
    /// Whole seconds since the epoch.
    std::int64_t wallClock() const { return host.wallClock(); }
    Date today() const;
    /// Of the local time zone, now.
    std::chrono::seconds utcOffset() const;

    /// A suspend also cancels the touches in progress.
    void sendSystemEvent(SystemEvent event);
    bool isSuspended() const { return isSuspended_; }
    /// Sends a runtime event to the listeners of its "name", at once.
    void dispatchEvent(const Json& event);

    void print(std::string_view line);
    bool isConsoleOn = true;

    void reportError(const std::string& message);
    /// Runs a callback of the game. An exception that escapes it is reported, and the game plays on.
    void guard(const auto& callback) {
        try {
            callback();
        } catch (const std::exception& error) {
            handleEscaped(error);
        }
    }
    /// Offered the message of each escaped exception first; true keeps it from being reported.
    Signal<bool(const std::string&)> unhandledError;

    /// Removes every node and frees it now. Whoever made services that nodes refer to calls this before
    /// destroying them.
    void clearStage();
    LiveCounts liveCounts() const;

    Host& host;
    const Device device;
    Screen screen;
    Color background = colors::black;
    Random random;
    const Files files;
    /// After the files, which its work reads, and before what starts that work.
    PictureWork pictureWork;
    Textures textures;
    Fonts fonts;
    Effects effects;
    Scheduler scheduler;
    Http http;
    Audio audio;
    Physics physics;
    Input input;

    /// All that is drawn: the stage, and above it the system's own alerts.
    Group root;
    /// Its first child holds the current scene; whatever is added to it lies above every scene.
    Group& stage;
    Scenes scenes;
    Alerts alerts;

private:
    friend class Group;
    friend class Node;
    friend class Owner;
    friend class Scheduler;
    friend int& listenerCount(Engine& engine);

    void handleEscaped(const std::exception& error);
    void freeRemovedNodes();

    std::int64_t steps_ = 0;
    bool isSuspended_ = false;
    Signal<void()> frame_;
    Signal<void(SystemEvent)> systemEvent_;
    std::map<std::string, Signal<void(const Json&)>> runtimeEvents_;
    std::vector<std::unique_ptr<Node>> removed_;
};

}  // namespace ashvolo
