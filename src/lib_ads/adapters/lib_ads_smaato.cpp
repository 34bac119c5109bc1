// Smaato, on the Android stores. Every load carries both ids, and its start waits for the first.
#include "lib_ads/adapters/networks.hpp"
#include "lib_ads/adapters/panel.hpp"

namespace ashvolo::adapters {
namespace {

// Describes Smaato fully in its table, so that the class overrides only the test panel. Banner
// loads take a size besides the ids, and rewarded readiness rests on the last load report. Four ad
// types are listed but only three have event rows, as interstitial_video has no key of its own.
Network network() {
    return {
        .key = "smaato",
        .pluginEvent = "SmaatoEvent",
        .dumpTitle = "SMAATO ADS EVENT:",
        .pluginBuilds = PluginBuilds::android,
        .types = {AdType::interstitial, AdType::interstitial_video, AdType::banner, AdType::rewarded_video},
        .start = {.needs = StartNeeds::pid, .ifUnmet = UnmetStart::countsAndWaits},
        .ids = {.load = {{&AdHook::pid, &AdHook::sid}}},
        .bannerLoadTakesSize = true,
        .readiness = {.from = ReadinessFrom::lastLoadReport},
        .events =
            {
                {"interstitial", usualInterstitialStatuses()},
                {"banner", usualBannerStatuses()},
                {"rewardedVideo", usualRewardedStatuses()},
            },
    };
}

class Smaato final : public Adapter {
public:
    explicit Smaato(ProviderContext& context) : Adapter(context, network()) {}

private:
    void fillPanel(Panel& panel) override {
        panel.dumpParameters();
        // The interstitial parameters serve the start as well, so they should hold the pid that it
        // needs.
        panel.initWith(panel.parameters.interstitial_params);
        panel.bannerGroup(panel.parameters.banner_params);
        panel.interstitialGroup(panel.parameters.interstitial_params);
        panel.gap();
        // The video buttons use load_video and show_video with their own parameters, apart from
        // the rewarded group below.
        panel.operation("Load video", &Adapter::load_video, panel.parameters.video_params);
        panel.operation("Show video", &Adapter::show_video, panel.parameters.video_params);
        panel.rewardedGroup(panel.parameters.rewarded_video_params);
    }
};

}  // namespace

std::unique_ptr<Adapter> makeSmaato(ProviderContext& context) {
    return std::make_unique<Smaato>(context);
}

}  // namespace ashvolo::adapters
