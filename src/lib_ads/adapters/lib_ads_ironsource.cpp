// Ironsource. Its plugin fetches rewarded videos by itself, so their loads are answered at once.
#include "lib_ads/adapters/networks.hpp"
#include "lib_ads/adapters/panel.hpp"

namespace ashvolo::adapters {
namespace {

// Drives Ironsource with two ad types and a start that needs both the plugin and a pid.
// Interstitials follow the usual statuses. The rewarded table has no rows for loaded or noads,
// because load_rewarded_video asks for readiness, counts the result and answers by itself. A
// rewarded show may name a sid but does not have to.
Network network() {
    return {
        .key = "ironsource",
        .pluginEvent = "IronsourceEvent",
        .dumpTitle = "IRONSOURCE ADS EVENT:",
        .types = {AdType::interstitial, AdType::rewarded_video},
        .start = {.needs = StartNeeds::pluginAndPid, .ifUnmet = UnmetStart::countsAndWaits},
        .ids = {.rewardedShow = {.optional = {&AdHook::sid}}},
        .events =
            {
                {"interstitial", usualInterstitialStatuses()},
                {"rewardedVideo",
                 {{"opened", rewarded::displayed},
                  {"show_video_finished", rewarded::finished},
                  {"show_video_error", rewarded::error},
                  {"show_video_aborted", rewarded::aborted},
                  {"clicked", rewarded::clicked}}},
            },
    };
}

class Ironsource final : public Adapter {
public:
    explicit Ironsource(ProviderContext& context) : Adapter(context, network()) {}

    void show_interstitial(const AdHook& hook) override {
        printAndCount("show_interstitial", "interstitial_show");
        // The sid is passed on just as the hook holds it. If nothing is loaded the show ends here,
        // though it has already been counted.
        if (plugin.ask("is_interstitial_loaded")) plugin.call("show_interstitial", {hook.sid});
    }

    void load_rewarded_video(const AdHook& hook) override {
        printAndCount("load_rewarded_video", "rewarded_load");
        // Without a plugin only the load itself is counted, and no answer follows.
        if (!plugin) return;
        const bool isReady = is_rewarded_video_ready(hook);
        // Counted by hand, since no plugin status does it for rewarded loads. A ready video gives
        // rewarded_loaded and a true answer; otherwise it is rewarded_noads and a false one.
        count(isReady ? "rewarded_loaded" : "rewarded_noads");
        answer(rewarded::unit, AdEvent::Action::preload, isReady);
    }

private:
    void initPlugin(const InitParams& params) override {
        // The plugin is not tested here, because StartNeeds::pluginAndPid in the table already
        // asks for both. The order of the arguments is fixed: pid, consent, request.
        plugin.call("init", {params.pid, lib_ads_utils.gdpr_consent, lib_ads_utils.gdpr_request});
    }

    void fillPanel(Panel& panel) override {
        panel.initWith(panel.parameters.interstitial_params);
        panel.interstitialGroup(panel.parameters.interstitial_params);
        panel.interstitialReadiness("Interstitial Ready");
        panel.rewardedGroup(panel.parameters.rewarded_video_params);
        panel.gap();
        panel.pluginCall("Check integration", "check_integration");
    }
};

}  // namespace

std::unique_ptr<Adapter> makeIronsource(ProviderContext& context) {
    return std::make_unique<Ironsource>(context);
}

}  // namespace ashvolo::adapters
