// The one door through which the game reports analytics. Nothing is sent while `showAds` is off.
#pragma once

#include <optional>
#include <variant>

#include "platform/host.hpp"

namespace ashvolo {

class App;

/// Named values in place of an event's action: `EventParameters{{"app_name", name}}`.
using EventParameters =
    std::vector<std::pair<std::string, std::variant<bool, std::int64_t, double, std::string>>>;

class Analytics {
public:
    explicit Analytics(App& app) : app_(app) {}

    // Each answers whether the build lets its service start.
    bool init_google_analytics();
    bool init_firebase_analytics();
    bool init_gameanalytics(const std::string& sceneSystem);

    /// False, and nothing sent, without `showAds`, a category or an action. The category "errors" makes it
    /// an error report.
    bool logEvent(const std::string& category, const std::string& action,
                  const std::optional<std::string>& label = {});
    bool logEvent(const std::string& category, const EventParameters& action);
    bool logScreen(const std::string& screenName);
    /// An event for GameAnalytics alone; it must carry "event_id".
    bool log(const Json& event, const std::string& category = "design");

private:
    bool forward(const std::string& category, const Json& action, const std::optional<std::string>& label);

    App& app_;
    AnalyticsService* google_ = nullptr;
    AnalyticsService* firebase_ = nullptr;
    AnalyticsService* gameAnalytics_ = nullptr;
};

}  // namespace ashvolo
