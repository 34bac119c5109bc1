// AdColony. It is started with all its zones, and a load names the zone before the app.
#include "core/common.hpp"
#include "lib_ads/adapters/networks.hpp"
#include "lib_ads/adapters/panel.hpp"

namespace ashvolo::adapters {
namespace {

// The load ids are sent zone first: `sid` is required and `pid` optional. A rewarded show takes
// the zone alone.
Network network() {
    return {
        .key = "adcolony",
        .pluginEvent = "AdColonyEvent",
        .dumpTitle = "ADCOLONY ADS EVENT:",
        .types = {AdType::interstitial, AdType::rewarded_video},
        .ids = {.load = {.required = {&AdHook::sid}, .optional = {&AdHook::pid}},
                .rewardedShow = {{&AdHook::sid}}},
        .events =
            {
                {"interstitial", usualInterstitialStatuses()},
                {"rewardedVideo", usualRewardedStatuses()},
            },
    };
}

class AdColony final : public Adapter {
public:
    explicit AdColony(ProviderContext& context) : Adapter(context, network()) {}

private:
    // A ready list in `sids` wins over the comma-separated `sid`. `start` has already set
    // `initialized`, so when ids are missing and this returns early, a later `init` does not come
    // back here.
    void initPlugin(const InitParams& params) override {
        if (!params.pid || !(params.sids || params.sid)) return;
        const std::vector<std::string> zones = params.sids ? *params.sids : zonesIn(*params.sid);
        dump(zones, "adcolony zones");
        plugin.call("init", {params.pid, zones, lib_ads_utils.gdpr_consent, lib_ads_utils.gdpr_request});
        // The iOS plugin takes the test mode only once it has started.
        if (settings.targetPlatform != Store::itunes) set_test_mode(settings.ads_test_mode);
    }

    // Reports of type "init" have no row in the event table, so they arrive here. For itunes this
    // is where the test mode is first sent; elsewhere it repeats what `initPlugin` sent.
    void onOtherReport(const std::string& type, const std::string& status) override {
        if (type == "init" && status == "success") set_test_mode(settings.ads_test_mode);
    }

    // Empty pieces are removed, so "a,,b," gives the two zones "a" and "b". Spaces are not trimmed
    // here.
    std::vector<std::string> zonesIn(const std::string& text) const {
        print("Convert zones to table");
        std::vector<std::string> zones = common::split(text, ",");
        std::erase(zones, "");
        return zones;
    }

    // Also called by the panel's buttons, which override the configured mode until it is sent
    // again.
    void set_test_mode(bool isOn) {
        print("set_test_mode");
        plugin.call("set_test_mode", {isOn});
    }

    void fillPanel(Panel& panel) override {
        panel.init("Init", panel.parameters.init_params);
        panel.interstitialGroup(panel.parameters.interstitial_params);
        panel.interstitialReadiness("Interstitial ready");
        panel.rewardedGroup(panel.parameters.rewarded_video_params);
        panel.gap();
        panel.button("Test mode ON", [this] { set_test_mode(true); });
        panel.button("Test mode OFF", [this] { set_test_mode(false); });
    }
};

}  // namespace

std::unique_ptr<Adapter> makeAdColony(ProviderContext& context) {
    return std::make_unique<AdColony>(context);
}

}  // namespace ashvolo::adapters
