// What the engine needs from whatever it runs in: the desktop, the simulator or a mobile port.
// Every service has a harmless default, so a host supplies only those it has.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json_fwd.hpp"
#include "platform/time.hpp"

namespace ashvolo {

class Node;

/// A native plugin. It reports through runtime events, or through the reply handed to a call.
class Plugin {
public:
    using Reply = std::function<void(const Json&)>;

    virtual ~Plugin() = default;
    virtual bool offers(std::string_view operation) const = 0;
    /// `arguments` is an array. The plugin may keep `reply` and call it any number of times.
    virtual Json call(std::string_view operation, const Json& arguments, Reply reply = {}) = 0;
};

/// One outside analytics service.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void start(const Json& configuration) = 0;
    virtual void logEvent(const std::string& name, const Json& parameters) = 0;
    virtual void logScreen(const std::string& name) = 0;
    virtual void logError(const std::string& text) = 0;
};

struct Notification {
    std::string alert;
    int badge = 0;
    int category = 0;
    std::vector<std::pair<std::string, std::string>> custom{};
};

/// The operating system's own local notifications.
class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual void schedule(std::chrono::seconds delay, const Notification& notification) = 0;
    virtual void cancelAll() = 0;
};

/// Makes the sound of the engine's channels, which are numbered from 1. It keeps no fades of its own.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    /// `loops` is the number of extra passes, or `forever`. False when the file cannot be decoded.
    virtual bool play(int channel, const std::string& path, int loops) = 0;
    virtual void stop(int channel) = 0;
    virtual void setPaused(int channel, bool paused) = 0;
    virtual void setVolume(int channel, double volume) = 0;
};

struct Alert {
    std::string title, message;
    std::vector<std::string> buttons;
};

class Host {
public:
    virtual ~Host() = default;

    /// Whole seconds since the epoch.
    virtual std::int64_t wallClock() const = 0;
    virtual void writeConsole(std::string_view line) = 0;
    /// A missing asset or a bug: the game plays on, and a test fails.
    virtual void reportError(const std::string& message) = 0;

    virtual void quit() {}
    virtual void openURL(const std::string& /*url*/) {}
    virtual void hideStatusBar() {}
    virtual void setBadgeNumber(int /*number*/) {}
    virtual void setSystemUiVisibility(std::string_view /*mode*/) {}
    virtual void setActivityIndicator(bool /*isOn*/) {}
    /// A JPEG of `subject`, or of the whole screen without one.
    virtual bool saveScreenshot(const Node* /*subject*/, const std::string& /*path*/) { return false; }

    // Null where the host has no such service.
    virtual SoundOutput* soundOutput() { return nullptr; }
    virtual Plugin* loadPlugin(const std::string& /*name*/) { return nullptr; }
    virtual AnalyticsService* analytics(const std::string& /*name*/) { return nullptr; }
    virtual NotificationService* notifications() { return nullptr; }

    // For hosts that keep a record of what the game does.
    virtual void noteSound(const std::string& /*file*/, double /*volume*/, int /*loops*/) {}
    virtual void noteAlert(const Alert& /*alert*/) {}
    virtual void noteRequest(const std::string& /*url*/) {}
};

}  // namespace ashvolo
