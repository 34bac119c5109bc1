#include "simulator/recording_host.hpp"

#include <cmath>
#include <iostream>

namespace ashvolo {
namespace {

class RecordingAnalytics final : public AnalyticsService {
public:
    RecordingAnalytics(RecordingHost& host, std::string name) : host_(host), name_(std::move(name)) {}

    void start(const Json& configuration) override { record("start", "", configuration); }
    void logEvent(const std::string& name, const Json& parameters) override {
        record("event", name, parameters);
    }
    void logScreen(const std::string& name) override { record("screen", name, {}); }
    void logError(const std::string& text) override { record("error", text, {}); }

private:
    // Calls that have no name or parameters pass empty ones, so each analytics event carries the
    // same four fields.
    void record(const char* call, const std::string& name, const Json& parameters) {
        host_.record("analytics",
                     {{"service", name_}, {"call", call}, {"name", name}, {"parameters", parameters}});
    }

    RecordingHost& host_;
    std::string name_;
};

class RecordingNotifications final : public NotificationService {
public:
    explicit RecordingNotifications(RecordingHost& host) : host_(host) {}

    void schedule(std::chrono::seconds delay, const Notification& notification) override {
        host_.record("notification", {{"text", notification.alert},
                                      {"delay", delay.count()},
                                      {"badge", notification.badge},
                                      {"category", notification.category}});
    }

    // Noted as a plugin call. The "notification" events recorded earlier stay in the list, so a
    // test has to compare the order to see which were cancelled.
    void cancelAll() override {
        host_.record("plugin", {{"plugin", "notifications"}, {"call", "cancelAll"}, {"args", Json::array()}});
    }

private:
    RecordingHost& host_;
};

}  // namespace

Json RecordingPlugin::call(std::string_view operation, const Json& arguments, Reply reply) {
    host_.record("plugin", {{"plugin", name_}, {"call", operation}, {"args", arguments}});
    // A notification scheduled through a plugin also leaves a "notification" event, like one from
    // the service but without badge and category. Without a first argument there is just the
    // plugin event.
    if (operation == "schedule_notification" && arguments.is_array() && !arguments.empty())
        host_.record("notification",
                     {{"text", member(arguments[0], "text")}, {"delay", member(arguments[0], "delay")}});
    // Kept so that a test can reply after the call has returned. A call without a reply leaves the
    // earlier one in place.
    if (reply) replies[std::string(operation)] = reply;
    const auto answer = answers.find(operation);
    return answer == answers.end() ? Json() : answer->second(arguments, reply);
}

RecordingHost::RecordingHost(std::int64_t launchTime)
    : launchTime_(launchTime), notifications_(std::make_unique<RecordingNotifications>(*this)) {}

RecordingHost::~RecordingHost() = default;

std::vector<Json> RecordingHost::eventsOfKind(std::string_view kind) const {
    std::vector<Json> found;
    for (const Json& event : events)
        if (event["kind"].get_ref<const std::string&>() == kind) found.push_back(event);
    return found;
}

// The fields are merged last, so one called "time" or "kind" would replace the stamp.
void RecordingHost::record(std::string_view kind, const Json& fields) {
    Json event{{"time", std::llround(sinceLaunch.count())}, {"kind", kind}};
    event.update(fields);
    events.push_back(std::move(event));
}

RecordingPlugin& RecordingHost::plugin(const std::string& name) {
    return plugins_.try_emplace(name, *this, name).first->second;
}

// In seconds: launched at 1000, with 60 skipped and 2500 ms run, it answers 1062. Rounding comes
// before the division, so steps that add up to 999.9999 ms still make a full second.
std::int64_t RecordingHost::wallClock() const {
    return launchTime_ + skipped.count() + std::llround(sinceLaunch.count()) / 1000;
}

void RecordingHost::writeConsole(std::string_view line) {
    console.emplace_back(line);
    if (echoesConsole) std::cerr << line << '\n';
}

// The handler comes last, so the event and the echo are there even when it throws.
void RecordingHost::reportError(const std::string& message) {
    record("error", {{"message", message}});
    if (echoesConsole) std::cerr << "Error: " << message << '\n';
    if (onError) onError(message);
}

void RecordingHost::quit() {
    hasQuit = true;
    record("quit");
}

void RecordingHost::openURL(const std::string& url) {
    record("url", {{"url", url}});
}

// Answers false when nobody has set onScreenshot.
bool RecordingHost::saveScreenshot(const Node* subject, const std::string& path) {
    return onScreenshot && onScreenshot(subject, path);
}

Plugin* RecordingHost::loadPlugin(const std::string& name) {
    loadedPlugins.push_back(name);
    return &plugin(name);
}

// A new name starts as a null entry and is filled once; the host keeps ownership.
AnalyticsService* RecordingHost::analytics(const std::string& name) {
    auto& service = analytics_[name];
    if (!service) service = std::make_unique<RecordingAnalytics>(*this, name);
    return service.get();
}

void RecordingHost::noteSound(const std::string& file, double volume, int loops) {
    record("sound", {{"file", file}, {"volume", volume}, {"loops", loops}});
}

void RecordingHost::noteAlert(const Alert& alert) {
    record("alert", {{"title", alert.title}, {"message", alert.message}, {"buttons", alert.buttons}});
}

void RecordingHost::noteRequest(const std::string& url) {
    record("request", {{"url", url}});
}

}  // namespace ashvolo
