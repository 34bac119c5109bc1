/*
 * Checks and shapes the game's events, then passes them to whichever analytics services have
 * started. The init methods fill three pointers, which stay null where the settings or the host
 * rule a service out, and the sending methods skip null ones. Both logEvent() overloads meet in
 * forward(), which feeds Google and Firebase; log() serves GameAnalytics alone.
 */
#include "core/analytics.hpp"

#include "core/app.hpp"
#include "platform/json.hpp"

namespace ashvolo {
namespace {

// Firebase's limits, in bytes.
constexpr size_t longestName = 40, longestValue = 100;

// Cuts by bytes: with a limit of 40, a 45-byte name keeps its first 40, and a shorter text comes
// back whole.
std::string oneLine(std::string text, size_t longest) {
    std::ranges::replace(text, '\n', ' ');
    return text.substr(0, longest);
}

Json firebaseParameters(const Json& action, const std::optional<std::string>& label) {
    // A plain action becomes a single pair: "play" without a label gives {"play": "not_set"}.
    const Json pairs =
        action.is_object() ? action : Json::object({{toText(action), label.value_or("not_set")}});
    Json parameters = Json::object();
    // Only string values are shortened; numbers and booleans keep their type. Names that become
    // equal once cut share one entry, and the last one visited stays.
    for (const auto& [name, value] : pairs.items())
        parameters[oneLine(name, longestName)] =
            value.is_string() ? Json(oneLine(toText(value), longestValue)) : value;
    return parameters;
}

/// Null where the host has no such service.
AnalyticsService* startService(Host& host, const std::string& name, const Json& configuration) {
    AnalyticsService* service = host.analytics(name);
    if (service) service->start(configuration);
    return service;
}

}  // namespace

bool Analytics::init_google_analytics() {
    const Settings& settings = app_.tolvik_settings;
    if (!settings.showAds || settings.gaId.empty() || !settings.google_analytics) return false;
    // The result speaks for the settings alone: `google_` is still null on a host without the
    // service.
    google_ = startService(app_.engine.host, "google_analytics",
                           {{"appName", settings.appName}, {"gaId", settings.gaId}});
    return true;
}

bool Analytics::init_firebase_analytics() {
    const Settings& settings = app_.tolvik_settings;
    if (!settings.showAds || !settings.google_firebase) return false;
    // On a simulator or outside an enterprise build Firebase is not started, yet the answer is
    // true and later events skip it.
    if (!app_.engine.device.isSimulator && settings.enterpriseBuild)
        firebase_ = startService(app_.engine.host, "firebase", {{"debug", settings.debug}});
    return true;
}

bool Analytics::init_gameanalytics(const std::string& sceneSystem) {
    const Settings& settings = app_.tolvik_settings;
    // Both keys are required; `showAds` plays no part here or in log().
    if (settings.gameanalytics_game_key.empty() || settings.gameanalytics_secret_key.empty()) return false;
    const bool usesVendorId =
        settings.targetPlatform == Store::itunes && settings.ios_use_vendor_identifier_for_gameanalytics;
    gameAnalytics_ = startService(app_.engine.host, "gameanalytics",
                                  {{"game_key", settings.gameanalytics_game_key},
                                   {"secret_key", settings.gameanalytics_secret_key},
                                   {"build_name", settings.app_version},
                                   {"debug", settings.debug},
                                   {"run_in_simulator", true},
                                   {"submit_system_info", true},
                                   {"submit_unhandled_errors", true},
                                   {"scene_system", sceneSystem},
                                   {"use_vendor_identifier", usesVendorId}});
    return true;
}

bool Analytics::logEvent(const std::string& category, const std::string& action,
                         const std::optional<std::string>& label) {
    // An empty action stops here; forward() checks only the category and `showAds`.
    return !action.empty() && forward(category, action, label);
}

bool Analytics::logEvent(const std::string& category, const EventParameters& action) {
    Json record = Json::object();
    // Each value enters with the type it holds, so a number reaches Firebase as a number; a
    // repeated name keeps its last value.
    for (const auto& [name, value] : action)
        record[name] = std::visit([](const auto& held) { return Json(held); }, value);
    return forward(category, record, std::nullopt);
}

bool Analytics::forward(const std::string& category, const Json& action,
                        const std::optional<std::string>& label) {
    if (!app_.tolvik_settings.showAds || category.empty()) return false;

    const std::string actionText = toText(action), labelText = label.value_or("");
    app_.logger("UTILS")("logEvent analytics category: {} action: {} label: {}", category, actionText,
                         labelText);
    if (google_) google_->logEvent(category, {{"action", actionText}, {"label", labelText}});
    if (action.is_object()) app_.utils.print_r(action);

    if (!firebase_) return true;
    // Action "load" with label "timeout" is reported as "load timeout"; errors skip the length
    // limits of firebaseParameters().
    if (category == "errors")
        firebase_->logError(label ? actionText + " " + *label : actionText);
    else
        firebase_->logEvent(category, firebaseParameters(action, label));
    return true;
}

bool Analytics::logScreen(const std::string& screenName) {
    if (!app_.tolvik_settings.showAds || screenName.empty()) return false;
    app_.logger("UTILS")("logScreen analytics screen_name : {}", screenName);
    for (AnalyticsService* service : {google_, firebase_})
        if (service) service->logScreen(screenName);
    return true;
}

bool Analytics::log(const Json& event, const std::string& category) {
    if (!gameAnalytics_ || member(event, "event_id").is_null()) return false;
    gameAnalytics_->logEvent(category, event);
    return true;
}

}  // namespace ashvolo
