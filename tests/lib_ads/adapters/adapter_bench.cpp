/*
 * Runs one adapter against simulated plugins and turns what it does into short text that a test
 * can compare. The constructor subscribes to the ad events and writes them into the host's event
 * list, where plugin calls and analytics land too, so one list keeps the order across all three.
 * load makes the adapter and start also initialises it; report then plays the plugin's side, and
 * trace renders the list and empties it. One of load and start has to come before anything that
 * uses the adapter.
 */
#include "adapter_bench.hpp"

#include <fmt/ranges.h>

namespace ashvolo {
namespace {

// The event name that each plugin dispatches, by adapter key. report looks keys up with at, which
// throws for an adapter without a row; appodeal needs none, as its reports go through a callback.
const std::map<std::string, std::string> pluginEvents{
    {"adcolony", "AdColonyEvent"},   {"admob", "AdmobEvent"},           {"applovin", "ApplovinEvent"},
    {"avocarrot", "AvocarrotEvent"}, {"chartboost", "ChartboostEvent"}, {"fyber", "FyberEvent"},
    {"inmobi", "InMobiEvent"},       {"ironsource", "IronsourceEvent"}, {"kidoz", "KidozEvent"},
    {"mobvista", "MobvistaEvent"},   {"mytarget", "MyTargetEvent"},     {"onemobile", "OnemobileEvent"},
    {"smaato", "SmaatoEvent"},       {"startapp", "StartAppEvent"},     {"superawesome", "SuperawesomeEvent"},
    {"unityads", "UnityAdsEvent"},   {"vungle", "VungleEvent"},
};

constexpr std::array questions{"is_interstitial_loaded",
                               "is_interstitial_ready",
                               "is_skippable_video_loaded",
                               "is_video_loaded",
                               "is_video_ready",
                               "isLoaded",
                               "is_loaded"};

// Gives for example "> video playback_ended true". An absent success adds no word, so it can be
// told from a failure, and at throws if an enum outgrows its table.
std::string summaryOf(const AdEvent& event) {
    // In the order of the enums.
    constexpr std::array names{"interstitial", "banner", "video", "panel", "native_ad"};
    constexpr std::array actions{"preload",        "show",    "displayed", "closed",
                                 "playback_ended", "clicked", "is_loaded"};

    std::string text = fmt::format("> {} {}", names.at(static_cast<size_t>(event.name)),
                                   actions.at(static_cast<size_t>(event.action)));
    if (event.success) text += *event.success ? " true" : " false";
    if (event.info) text += " +" + *event.info;
    if (event.data) text += " +" + toText(*event.data);
    return text;
}

}  // namespace

// The inmobi and mobvista values reappear in the start calls that the adapter tests expect, so
// change both together.
Settings adapterSettings(Store store) {
    return {.targetPlatform = store,
            .debug = true,
            .showAds = true,
            .gdpr_consent = true,
            .inmobi_account_id = "ACCOUNT",
            .mobvista_app_key = "SECRET",
            .google_firebase = true};
}

// The members are built in the order of their declaration, so app must be given the member
// settings: the parameter has been moved from by then.
AdapterBench::AdapterBench(std::string providerKey, Settings buildSettings)
    : TestDevice({.screen = screen4x3}),
      key(std::move(providerKey)),
      settings(std::move(buildSettings)),
      app(engine(), settings),
      context(app),
      core_(engine()) {
    app.utils.analytics.init_firebase_analytics();
    context.ad_event.connect(core_, [this](const AdEvent& event) {
        EXPECT_EQ(event.provider, key);
        sent.push_back(event);
        host().record("core", {{"summary", summaryOf(event)}});
    });
    host().events.clear();
}

AdapterBench::~AdapterBench() {
    // Runs before the members are destroyed, while the app and the adapter still exist.
    engine().clearStage();
}

adapters::Adapter& AdapterBench::load() {
    adapter = makeAdapter(key, context);
    return *adapter;
}

adapters::Adapter& AdapterBench::start() {
    load().init(fullInit);
    host().events.clear();
    return *adapter;
}

std::string AdapterBench::pluginName() const {
    return key == "appodeal" ? key : "plugin.tolvik.lib_ads." + key;
}

void AdapterBench::setLoaded(bool isLoaded) {
    for (const char* question : questions)
        plugin().answers[question] = [isLoaded](const Json&, const Plugin::Reply& reply) {
            if (reply) reply(isLoaded);
            return Json(isLoaded);
        };
}

Json AdapterBench::report(const std::string& type, const std::string& status,
                          const std::optional<std::string>& provider) {
    Json event{{"type", type}, {"info", "info"}, {"data", "data"}};
    if (key == "appodeal") {
        // This plugin reports through the callback it was given at init, so the adapter must be
        // initialised first. The provider argument has no effect here.
        event["phase"] = status;
        plugin().replies.at("init")(event);
    } else {
        event.update(
            {{"name", pluginEvents.at(key)}, {"provider", provider.value_or(key)}, {"status", status}});
        engine().dispatchEvent(event);
    }
    return event;
}

std::string AdapterBench::trace() {
    std::vector<std::string> lines;
    // The exchange leaves an empty list behind, so the next trace starts afresh.
    for (const Json& event : std::exchange(host().events, {})) lines.push_back(describe(event));
    return fmt::format("{}", fmt::join(lines, "; "));
}

std::string AdapterBench::describe(const Json& event) const {
    if (event["kind"] == "core") return event["summary"];
    if (event["kind"] == "analytics") {
        EXPECT_EQ(event["name"], "ads_" + key);
        return "#" + event["parameters"].begin().key();
    }

    // The arguments ["P",["S"],true] become [P,[S],true] without the quotes, then P,[S],true
    // without the outer brackets.
    std::string arguments = toJsonText(event["args"]);
    std::erase(arguments, '"');
    const std::string callee = event["plugin"] == pluginName() ? "" : toText(event["plugin"]) + ".";
    return fmt::format("{}{}({})", callee, toText(event["call"]), arguments.substr(1, arguments.size() - 2));
}

bool AdapterBench::printed(std::string_view line) {
    std::string capitals = key;
    for (char& letter : capitals) letter = static_cast<char>(std::toupper(letter));
    // The line holds the clock's present reading, so the clock must not have moved since it was
    // printed.
    const std::string wanted = fmt::format("LIB_ADS_{} ({}): {}", capitals, engine().wallClock(), line);
    return std::ranges::count(host().console, wanted) > 0;
}

void AdapterBench::press(const std::string& label) {
    const auto text = findText(label);
    // On failure this leaves press only; the calling test runs on.
    ASSERT_TRUE(text) << label;
    tap(text->position);
}

}  // namespace ashvolo
