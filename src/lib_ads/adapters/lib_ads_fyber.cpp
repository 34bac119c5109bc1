// Fyber, through its plugin on Android and through the bridge on iOS and Windows. Shows go out unchecked.
#include "core/app.hpp"
#include "lib_ads/adapters/networks.hpp"
#include "lib_ads/adapters/panel.hpp"

namespace ashvolo::adapters {
namespace {

// Connects Fyber to the shared base, with native() carrying the calls that either the plugin or
// the bridge may take. Both ids are needed for the start, and listening is set to begin before it.
// The table translates the statuses of all three ad types and bases rewarded readiness on the last
// load report. The class adds the calls whose names or arguments differ, and it removes the banner
// when the application exits.
Network network() {
    return {
        .key = "fyber",
        .pluginEvent = "FyberEvent",
        .dumpTitle = "FYBER NATIVE ADS EVENT:",
        .pluginBuilds = PluginBuilds::android,
        .bridgeEntry = "Fyber",
        .types = {AdType::interstitial, AdType::banner, AdType::rewarded_video},
        .destroysBanners = true,
        .start = {.needs = StartNeeds::pidAndSid, .listening = Listening::beforeStart},
        .readiness = {.from = ReadinessFrom::lastLoadReport, .printsAnswerOnly = true},
        .events =
            {
                {"interstitial",
                 {{"loaded", interstitial::loaded},
                  {"noads", interstitial::noAdsWithInfo},
                  {"displayed", interstitial::displayed},
                  {"show_interstitial_closed", interstitial::closed},
                  {"show_interstitial_error", interstitial::error},
                  {"show_interstitial_clicked", interstitial::clicked}}},
                {"banner", usualBannerStatuses()},
                {"rewardedVideo",
                 {{"loaded", rewarded::loaded},
                  {"noads", rewarded::noAds},
                  {"show_video_started", rewarded::displayed},
                  {"show_video_finished", rewarded::finished},
                  {"show_video_error", rewarded::error},
                  {"show_video_aborted", rewarded::aborted}}},
            },
    };
}

class Fyber final : public Adapter {
public:
    explicit Fyber(ProviderContext& context) : Adapter(context, network()) {
        // Only an enterprise build for the itunes store loads this extra plugin. It is kept in the
        // shared context and not in the adapter, and other builds leave that field untouched.
        if (settings.enterpriseBuild && settings.targetPlatform == Store::itunes)
            context.tolvikLib = context.app.engine.host.loadPlugin("tolvikLib");
    }

    void load_banner(const AdHook& hook) override {
        printAndCount("load_banner", "banner_load");
        // The same request has two names: load_banner where there is a plugin, create_banner where
        // there is none. The arguments are the same for both, first the alignment and then the
        // name of the orientation.
        native().call(plugin ? "load_banner" : "create_banner",
                      {alignmentOf(hook), nameOf(settings.orientation)});
    }

    void destroy_banner(const AdHook&) override {
        print("destroy_fyber_banner");
        native().call("destroy_banner");
    }

    void show_rewarded_video(const AdHook&) override {
        printAndCount("show_rewarded_video", "rewarded_show");
        // Cleared before the call, so that a video already handed over for showing is no longer
        // marked as preloaded. A new load has to come before the next show can count on one.
        rewarded_video_preloaded = false;
        native().call("show_video");
    }

    void onSystemEvent(SystemEvent event) override {
        Adapter::onSystemEvent(event);
        // An empty hook is enough, because destroy_banner does not read it.
        if (event == SystemEvent::applicationExit) destroy_banner({});
    }

private:
    /// The bridge is started too, where it stands in for the plugin.
    void initPlugin(const InitParams& params) override { native().call("init", {params.pid, params.sid}); }

    void fillPanel(Panel& panel) override {
        panel.init("Init", {.pid = settings.fyber_test_app_id, .sid = settings.fyber_test_security_token});
        panel.bannerGroup();
        panel.interstitialGroup();
        panel.gap();
        panel.operation("Load rewarded", &Adapter::load_rewarded_video);
        panel.operation("Show rewarded", &Adapter::show_rewarded_video);
        // The rewarded buttons are added one by one here, which lets the readiness button carry
        // its own text for the printed answer.
        panel.rewardedReadiness("Rewarded ready", {}, "Rewarded ready: ");
    }
};

}  // namespace

std::unique_ptr<Adapter> makeFyber(ProviderContext& context) {
    return std::make_unique<Fyber>(context);
}

}  // namespace ashvolo::adapters
