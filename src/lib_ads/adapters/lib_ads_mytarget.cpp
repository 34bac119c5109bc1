// MyTarget. It is started without ids, and only its loads name a slot.
#include "lib_ads/adapters/networks.hpp"
#include "lib_ads/adapters/panel.hpp"

namespace ashvolo::adapters {
namespace {

// Runs MyTarget from a table with the usual statuses for all three ad types, so the class holds
// little more than its start and its test panel. Loads take the sid of their hook, and rewarded
// readiness rests on the last load report and not on a question to the plugin.
Network network() {
    return {
        .key = "mytarget",
        .pluginEvent = "MyTargetEvent",
        .dumpTitle = "MYTARGET ADS EVENT:",
        .types = {AdType::interstitial, AdType::banner, AdType::rewarded_video},
        .ids = {.load = {{&AdHook::sid}}},
        .bannerCallsMayBeMissing = true,
        .readiness = {.from = ReadinessFrom::lastLoadReport},
        .events =
            {
                {"interstitial", usualInterstitialStatuses()},
                {"banner", usualBannerStatuses()},
                {"rewardedVideo", usualRewardedStatuses()},
            },
    };
}

class MyTarget final : public Adapter {
public:
    explicit MyTarget(ProviderContext& context) : Adapter(context, network()) {}

private:
    // The parameters are left unread, because the plugin takes just the consent value and then the
    // request flag.
    void initPlugin(const InitParams&) override {
        plugin.call("init", {lib_ads_utils.gdpr_consent, lib_ads_utils.gdpr_request});
    }

    void fillPanel(Panel& panel) override {
        // No hook is needed for this button, as the start uses no ids.
        panel.init("Init");
        panel.bannerGroup(panel.parameters.banner_params);
        panel.interstitialGroup(panel.parameters.interstitial_params);
        panel.rewardedGroup(panel.parameters.rewarded_video_params);
    }
};

}  // namespace

std::unique_ptr<Adapter> makeMyTarget(ProviderContext& context) {
    return std::make_unique<MyTarget>(context);
}

}  // namespace ashvolo::adapters
