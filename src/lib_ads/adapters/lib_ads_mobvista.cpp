// Mobvista. It is started with the secret app key of the build, which must never reach a log.
#include "lib_ads/adapters/networks.hpp"
#include "lib_ads/adapters/panel.hpp"

namespace ashvolo::adapters {
namespace {

// Lets the shared base run Mobvista from its table, with the start and the test panel added by the
// class. Loads and readiness questions take the sid, while a rewarded show takes the tid first and
// then the sid. Only interstitial and rewardedVideo have event rows.
Network network() {
    return {
        .key = "mobvista",
        .pluginEvent = "MobvistaEvent",
        .dumpTitle = "MOBVISTA NATIVE ADS EVENT:",
        .types = {AdType::interstitial, AdType::interstitial_video, AdType::rewarded_video},
        .ids = {.load = {{&AdHook::sid}}, .rewardedShow = {{&AdHook::tid, &AdHook::sid}}},
        .readiness = {.ids = {{&AdHook::sid}}},
        .events =
            {
                {"interstitial", usualInterstitialStatuses()},
                {"rewardedVideo", usualRewardedStatuses()},
            },
    };
}

class Mobvista final : public Adapter {
public:
    explicit Mobvista(ProviderContext& context) : Adapter(context, network()) {}

private:
    void initPlugin(const InitParams& params) override {
        // The table sets no needs for the start, so a missing pid is caught here, and the plugin
        // is then not called at all.
        if (!params.pid) return;
        // The key goes straight from the settings into the call. Keep it out of any print added to
        // this method.
        plugin.call("init", {params.pid, settings.mobvista_app_key, lib_ads_utils.gdpr_consent,
                             lib_ads_utils.gdpr_request});
    }

    void fillPanel(Panel& panel) override {
        panel.dumpParameters();
        panel.initWith(panel.parameters.interstitial_params);
        panel.interstitialGroup(panel.parameters.interstitial_params);
        panel.interstitialReadiness("Interstitial Ready");
        panel.gap();
        panel.operation("Load Video", &Adapter::load_video, panel.parameters.video_params);
        panel.operation("Show Video", &Adapter::show_video, panel.parameters.video_params);
        // The video of these buttons is the skippable one, so it has its own question to the
        // plugin, apart from rewarded readiness.
        panel.pluginQuestion("Video Ready", "skippable video ready: ", "is_skippable_video_loaded");
        panel.rewardedGroup(panel.parameters.rewarded_video_params);
    }
};

}  // namespace

std::unique_ptr<Adapter> makeMobvista(ProviderContext& context) {
    return std::make_unique<Mobvista>(context);
}

}  // namespace ashvolo::adapters
