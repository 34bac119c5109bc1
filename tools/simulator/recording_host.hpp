// The host of a virtual device. It has every plugin and service, as stand-ins that record each call.
#pragma once

#include <map>
#include <set>

#include "platform/host.hpp"
#include "platform/json.hpp"

namespace ashvolo {

class RecordingHost;

/// Offers every operation and answers null, unless a test says otherwise.
class RecordingPlugin final : public Plugin {
public:
    using Answer = std::function<Json(const Json& arguments, const Reply& reply)>;

    RecordingPlugin(RecordingHost& host, std::string name) : host_(host), name_(std::move(name)) {}

    std::set<std::string, std::less<>> missingOperations;
    std::map<std::string, Answer, std::less<>> answers;
    /// The reply that came with the latest call of each operation.
    std::map<std::string, Reply, std::less<>> replies;

    bool offers(std::string_view operation) const override { return !missingOperations.contains(operation); }
    Json call(std::string_view operation, const Json& arguments, Reply reply = {}) override;

private:
    RecordingHost& host_;
    std::string name_;
};

class RecordingHost final : public Host {
public:
    explicit RecordingHost(std::int64_t launchTime);
    ~RecordingHost() override;

    /// Each has "time" (ms since launch) and "kind": "sound" (file, volume, loops), "alert" (title, message,
    /// buttons), "url" and "request" (url), "notification" (text, delay), "analytics" (service, call, name,
    /// parameters), "plugin" (plugin, call, args), "quit" or "error" (message).
    std::vector<Json> events;
    std::vector<Json> eventsOfKind(std::string_view kind) const;
    void record(std::string_view kind, const Json& fields = Json::object());

    /// The stand-in of that name, for a test to prepare; asking for it does not count as loading it.
    RecordingPlugin& plugin(const std::string& name);
    std::vector<std::string> loadedPlugins;
    std::vector<std::string> console;
    bool hasQuit = false;
    std::optional<int> badgeNumber;
    std::vector<std::string> systemUiRequests;

    Duration sinceLaunch{};
    std::chrono::seconds skipped{};
    bool echoesConsole = false;
    SoundOutput* speaker = nullptr;
    std::function<void(const std::string&)> onError;
    std::function<bool(const Node*, const std::string&)> onScreenshot;

    std::int64_t wallClock() const override;
    void writeConsole(std::string_view line) override;
    void reportError(const std::string& message) override;
    void quit() override;
    void openURL(const std::string& url) override;
    void setBadgeNumber(int number) override { badgeNumber = number; }
    void setSystemUiVisibility(std::string_view mode) override { systemUiRequests.emplace_back(mode); }
    bool saveScreenshot(const Node* subject, const std::string& path) override;
    SoundOutput* soundOutput() override { return speaker; }
    Plugin* loadPlugin(const std::string& name) override;
    AnalyticsService* analytics(const std::string& name) override;
    NotificationService* notifications() override { return notifications_.get(); }
    void noteSound(const std::string& file, double volume, int loops) override;
    void noteAlert(const Alert& alert) override;
    void noteRequest(const std::string& url) override;

private:
    std::int64_t launchTime_;
    std::map<std::string, RecordingPlugin> plugins_;
    std::map<std::string, std::unique_ptr<AnalyticsService>> analytics_;
    std::unique_ptr<NotificationService> notifications_;
};

}  // namespace ashvolo
