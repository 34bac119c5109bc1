// StartApp, on the Android stores. Only its start carries an id.
#include "lib_ads/adapters/networks.hpp"
#include "lib_ads/adapters/panel.hpp"

namespace ashvolo::adapters {
namespace {

// No ids are named for loads or shows, so the required list stays empty. HookIds::of then gives an
// empty argument list rather than nothing, and a hook without ids does not hold back a call.
Network network() {
    return {
        .key = "startapp",
        .pluginEvent = "StartAppEvent",
        .dumpTitle = "STARTAPP ADS EVENT:",
        .pluginBuilds = PluginBuilds::android,
        .types = {AdType::interstitial, AdType::banner, AdType::rewarded_video},
        .events =
            {
                {"interstitial", usualInterstitialStatuses()},
                {"banner", usualBannerStatuses()},
                {"rewardedVideo", usualRewardedStatuses()},
            },
    };
}

class StartApp final : public Adapter {
public:
    explicit StartApp(ProviderContext& context) : Adapter(context, network()) {}

private:
    // An init without a pid is not refused by the description, whose start needs nothing, so the
    // test has to stand here. Without a pid the plugin is left alone.
    void initPlugin(const InitParams& params) override {
        if (params.pid) plugin.call("init", {params.pid});
    }

    void fillPanel(Panel& panel) override {
        // The start button uses the app id from the settings, not the panel's own parameters.
        panel.init("Init", {.pid = settings.startapp_test_app_id});
        panel.bannerGroup();
        panel.interstitialGroup();
        panel.interstitialReadiness("Interstitial ready");
        panel.rewardedGroup();
    }
};

}  // namespace

std::unique_ptr<Adapter> makeStartApp(ProviderContext& context) {
    return std::make_unique<StartApp>(context);
}

}  // namespace ashvolo::adapters
