// Chartboost, through its plugin or, on Windows, the bridge. The bridge and older plugins have no videos.
#include "core/app.hpp"
#include "lib_ads/adapters/networks.hpp"
#include "lib_ads/adapters/panel.hpp"
#include "platform/json.hpp"

namespace ashvolo::adapters {
namespace {

// Serves Chartboost interstitials and rewarded videos from one table of statuses. Interstitial
// calls go through native(), while video calls go to the plugin alone, and only once it has said
// that it offers the method. A missing video method is turned into an ordinary noads event, so the
// caller still gets its answer. System events pass through the base first and then reach the
// bridge as pause, resume or destroy.
Network network() {
    return {
        .key = "chartboost",
        .pluginEvent = "ChartboostEvent",
        .dumpTitle = "CHARTBOOST ADS EVENT:",
        .bridgeEntry = "Chartboost",
        .debugMode = DebugModeCall::ifOffered,
        .types = {AdType::interstitial, AdType::rewarded_video},
        .start = {.needs = StartNeeds::pidAndSid},
        .events =
            {
                {"interstitial",
                 {{"loaded", interstitial::loaded},
                  {"noads", interstitial::noAds},
                  {"opened", interstitial::displayed},
                  {"closed", interstitial::closed},
                  {"clicked", interstitial::clicked}}},
                {"rewardedVideo", usualRewardedStatuses()},
            },
    };
}

class Chartboost final : public Adapter {
public:
    explicit Chartboost(ProviderContext& context) : Adapter(context, network()) {}

    void load_interstitial(const AdHook&) override {
        printAndCount("load_interstitial", "interstitial_load");
        native().call("load");
    }

    void show_interstitial(const AdHook&) override {
        // The question is asked once and its answer kept, so the log line and the decision below
        // cannot disagree. The show is counted either way.
        const bool hasAd = isLoaded();
        print("show_interstitial {}", hasAd);
        count("interstitial_show");
        if (hasAd) native().call("show");
    }

    void load_rewarded_video(const AdHook&) override {
        printAndCount("load_rewarded_video", "rewarded_load");
        if (plugin.offers("load_video")) return plugin.call("load_video");
        // A plugin without load_video would never report on this load, so the adapter sends the
        // report itself. The name, type and status must match the table above, where rewardedVideo
        // events are translated.
        context.app.engine.dispatchEvent({{"name", "ChartboostEvent"},
                                          {"provider", "chartboost"},
                                          {"type", "rewardedVideo"},
                                          {"status", "noads"}});
    }

    void show_rewarded_video(const AdHook& hook) override {
        printAndCount("show_rewarded_video", "rewarded_show");
        // The order matters: offers guards against a missing method, and only then is readiness
        // asked. Either refusal returns before the flag is cleared below, so the flag drops only
        // when a show really goes out.
        if (!plugin.offers("show_video") || !is_rewarded_video_ready(hook)) return;
        rewarded_video_preloaded = false;
        plugin.call("show_video");
    }

    // The override adds to the base handling and does not replace it, so the call to the base has
    // to stay.
    void onSystemEvent(SystemEvent event) override {
        Adapter::onSystemEvent(event);
        if (event == SystemEvent::applicationExit) on_destroy();
        if (event == SystemEvent::applicationSuspend) on_pause(true);
        if (event == SystemEvent::applicationResume) on_pause(false);
    }

private:
    bool isLoaded() const { return native().ask("isLoaded"); }

    // The && stops at a plugin without is_video_loaded, so the base never puts its question to a
    // plugin that cannot answer it.
    bool hasRewardedVideo(const AdHook& hook) override {
        return plugin.offers("is_video_loaded") && Adapter::hasRewardedVideo(hook);
    }

    // True sends on_pause and false sends on_resume. For the itunes store only the log line is
    // written, and on_destroy below keeps to the same rule.
    void on_pause(bool isPaused) {
        print("pause_chartboost {}", isPaused);
        if (settings.targetPlatform != Store::itunes) bridge().call(isPaused ? "on_pause" : "on_resume");
    }

    void on_destroy() {
        print("destroy chartboost");
        if (settings.targetPlatform != Store::itunes) bridge().call("destroy");
    }

    void fillPanel(Panel& panel) override {
        panel.initWith(panel.parameters.interstitial_params);
        panel.interstitialGroup();
        panel.rewardedGroup();
        panel.gap();
        panel.button("SDK logging", [this] {
            // Without a plugin the press is dropped before the flag turns, so the flag stays in
            // step with what the plugin was last told. It starts at false, so the first press that
            // counts sends true and the next one false.
            if (!plugin) return;
            isSdkLogging_ = !isSdkLogging_;
            plugin.call("SetSDKLogging", {isSdkLogging_});
        });
    }

    bool isSdkLogging_ = false;
};

}  // namespace

std::unique_ptr<Adapter> makeChartboost(ProviderContext& context) {
    return std::make_unique<Chartboost>(context);
}

}  // namespace ashvolo::adapters
