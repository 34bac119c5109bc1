// Onemobile, on the Android stores. It has no videos, and its start waits for an app id.
#include "lib_ads/adapters/networks.hpp"
#include "lib_ads/adapters/panel.hpp"

namespace ashvolo::adapters {
namespace {

// Leaves the whole work with Onemobile to the shared base: the class overrides nothing but the
// test panel. The table sends the pid and then the sid with each load, adds a size for banners,
// and translates the usual interstitial and banner statuses.
Network network() {
    return {
        .key = "onemobile",
        .pluginEvent = "OnemobileEvent",
        .dumpTitle = "ONEMOBILE ADS EVENT:",
        .pluginBuilds = PluginBuilds::android,
        .types = {AdType::interstitial, AdType::banner},
        .start = {.needs = StartNeeds::pid, .ifUnmet = UnmetStart::countsAndWaits},
        .ids = {.load = {{&AdHook::pid, &AdHook::sid}}},
        .bannerLoadTakesSize = true,
        .events =
            {
                {"interstitial", usualInterstitialStatuses()},
                {"banner", usualBannerStatuses()},
            },
    };
}

class Onemobile final : public Adapter {
public:
    explicit Onemobile(ProviderContext& context) : Adapter(context, network()) {}

private:
    void fillPanel(Panel& panel) override {
        panel.dumpParameters();
        // The start needs a pid, and on the panel it is the interstitial parameters that are
        // handed over for it.
        panel.initWith(panel.parameters.interstitial_params);
        panel.bannerGroup(panel.parameters.banner_params);
        panel.interstitialGroup(panel.parameters.interstitial_params);
    }
};

}  // namespace

std::unique_ptr<Adapter> makeOnemobile(ProviderContext& context) {
    return std::make_unique<Onemobile>(context);
}

}  // namespace ashvolo::adapters
