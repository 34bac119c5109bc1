// InMobi. It is started with the account of the build, and every call names its placement.
#include "lib_ads/adapters/networks.hpp"
#include "lib_ads/adapters/panel.hpp"

namespace ashvolo::adapters {
namespace {

// Runs InMobi almost wholly from the table: loads, shows and readiness questions all take the pid
// of their hook, and the usual statuses cover all three ad types. The class adds the start, which
// reads the build settings and the consent values and not the start parameters. The test panel can
// offer a second interstitial and a second rewarded placement beside the first.
Network network() {
    return {
        .key = "inmobi",
        .pluginEvent = "InMobiEvent",
        .dumpTitle = "INMOBI ADS EVENT:",
        .types = {AdType::interstitial, AdType::banner, AdType::rewarded_video},
        .ids = {.load = {{&AdHook::pid}}, .show = {{&AdHook::pid}}, .rewardedShow = {{&AdHook::pid}}},
        .bannerCallsMayBeMissing = true,
        .readiness = {.ids = {{&AdHook::pid}}},
        .events =
            {
                {"interstitial", usualInterstitialStatuses()},
                {"banner", usualBannerStatuses()},
                {"rewardedVideo", usualRewardedStatuses()},
            },
    };
}

class InMobi final : public Adapter {
public:
    explicit InMobi(ProviderContext& context) : Adapter(context, network()) {}

private:
    void initPlugin(const InitParams&) override {
        // The table sets no needs for the start, so the plugin is tested here; without one,
        // neither the log line nor the call goes out.
        if (!plugin) return;
        // The plugin gets the request flag as a number: true goes out as 1 and false as 0. The
        // consent value is passed as it stands.
        const int gdpr = lib_ads_utils.gdpr_request ? 1 : 0;
        print("gdpr: {}", gdpr);
        plugin.call("init", {settings.inmobi_account_id, lib_ads_utils.gdpr_consent, gdpr});
    }

    void fillPanel(Panel& panel) override {
        const AdTestParameters& parameters = panel.parameters;
        panel.initWith(parameters.interstitial_params);
        panel.interstitialGroup(parameters.interstitial_params);
        // If no interstitial parameters were given, value_or supplies a default hook, so building
        // this button does not read an empty optional.
        panel.interstitialReadiness("Interstitial ready",
                                    {parameters.interstitial_params.value_or(AdHook{}).pid});
        // The name is bound to the optional itself, and the condition tests whether it holds a
        // hook. The second set of buttons, and the arrow that reads its pid, are reached only if
        // it does.
        if (const auto& second = parameters.interstitial_params_2) {
            panel.gap();
            panel.operation("Load interstitial 2", &Adapter::load_interstitial, second);
            panel.operation("Show interstitial 2", &Adapter::show_interstitial, second);
            panel.interstitialReadiness("Interstitial ready 2", {second->pid});
        }
        panel.rewardedGroup(parameters.rewarded_video_params);
        // The same test guards the second rewarded placement. Its readiness button takes the whole
        // hook, where the interstitial one takes just the pid.
        if (const auto& second = parameters.rewarded_video_params_2) {
            panel.gap();
            panel.operation("Load Rewarded 2", &Adapter::load_rewarded_video, second);
            panel.operation("Show Rewarded 2", &Adapter::show_rewarded_video, second);
            panel.rewardedReadiness("Rewarded Ready 2", second);
        }
    }
};

}  // namespace

std::unique_ptr<Adapter> makeInMobi(ProviderContext& context) {
    return std::make_unique<InMobi>(context);
}

}  // namespace ashvolo::adapters
