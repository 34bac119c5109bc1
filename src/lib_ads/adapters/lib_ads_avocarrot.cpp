// Avocarrot, on the Android stores. Nothing is shown unless the plugin says that it is ready.
#include "lib_ads/adapters/networks.hpp"
#include "lib_ads/adapters/panel.hpp"

namespace ashvolo::adapters {
namespace {

// Sets up the Avocarrot adapter from a table of ids, readiness and status translations, leaving
// most operations to the shared base. Loads name a pid, and the readiness of rewarded videos is
// asked with is_video_ready. The class overrides the interstitial show to put a readiness question
// of its own first, and it fills the test panel from its own settings.
Network network() {
    return {
        .key = "avocarrot",
        .pluginEvent = "AvocarrotEvent",
        .dumpTitle = "AVOCARROT ADS EVENT:",
        .pluginBuilds = PluginBuilds::android,
        .types = {AdType::interstitial, AdType::banner, AdType::rewarded_video},
        .ids = {.load = {{&AdHook::pid}}},
        .bannerLoadTakesSize = true,
        .readiness = {.question = "is_video_ready"},
        .events =
            {
                {"interstitial", usualInterstitialStatuses("displayed")},
                {"banner", usualBannerStatuses()},
                {"rewardedVideo",
                 {{"loaded", rewarded::loaded},
                  {"noads", rewarded::noAds},
                  {"show_video_started", rewarded::displayed},
                  {"show_video_finished", rewarded::finished},
                  {"show_video_aborted", rewarded::aborted},
                  {"clicked", rewarded::clicked}}},
            },
    };
}

class Avocarrot final : public Adapter {
public:
    explicit Avocarrot(ProviderContext& context) : Adapter(context, network()) {}

    void show_interstitial(const AdHook&) override {
        printAndCount("show_interstitial", "interstitial_show");
        // The show has already been counted by now, so interstitial_show counts attempts. If the
        // plugin says no, nothing is called and no event is sent from here.
        if (plugin.ask("is_interstitial_ready")) plugin.call("show_interstitial");
    }

private:
    // The start carries only the test mode; the ids go out later with each load.
    void initPlugin(const InitParams&) override { plugin.call("init", {settings.ads_test_mode}); }

    void fillPanel(Panel& panel) override {
        // The ids come from the avocarrot_test settings and not from panel.parameters. One hook
        // serves both the start and the interstitial buttons.
        const AdHook interstitialHook{.pid = settings.avocarrot_test_interstitial_id};
        panel.initWith(interstitialHook);
        // The table sets bannerLoadTakesSize, so the test hook names a size as well as an edge.
        panel.bannerGroup(AdHook{.pid = settings.avocarrot_test_banner_id, .yAlign = "top", .size = "small"});
        panel.interstitialGroup(interstitialHook);
        panel.rewardedGroup(AdHook{.pid = settings.avocarrot_test_rewarded_id});
        panel.testDevicesGroup();
    }
};

}  // namespace

std::unique_ptr<Adapter> makeAvocarrot(ProviderContext& context) {
    return std::make_unique<Avocarrot>(context);
}

}  // namespace ashvolo::adapters
