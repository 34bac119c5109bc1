// Applovin. It needs no ids at all; a load may name a zone.
#include "lib_ads/adapters/networks.hpp"
#include "lib_ads/adapters/panel.hpp"

namespace ashvolo::adapters {
namespace {

// Describes the Applovin plugin as a table and builds the adapter that hands this table to the
// shared Adapter base. Each plugin status under interstitial or rewardedVideo is paired with an
// outcome, so show_video_cancelled, for example, comes out as rewarded::cancelled. The class adds
// only what the table cannot say: the start calls, the log line for a rewarded video that is not
// ready, and the buttons of the test panel.
Network network() {
    return {
        .key = "applovin",
        .pluginEvent = "ApplovinEvent",
        .dumpTitle = "APPLOVIN ADS EVENT:",
        .debugMode = DebugModeCall::ifOffered,
        .types = {AdType::interstitial, AdType::rewarded_video},
        .hearsSystemEvents = false,
        .ids = {.load = {.optional = {&AdHook::sid}}},
        .readiness = {.printsAnswerOnly = true},
        .events =
            {
                {"interstitial", usualInterstitialStatuses("displayed")},
                {"rewardedVideo",
                 {{"loaded", rewarded::loaded},
                  {"noads", rewarded::noAds},
                  {"show_video_started", rewarded::displayed},
                  {"show_video_finished", rewarded::finished},
                  {"show_video_error", rewarded::error},
                  {"show_video_cancelled", rewarded::cancelled},
                  {"clicked", rewarded::clicked}}},
            },
    };
}

class Applovin final : public Adapter {
public:
    explicit Applovin(ProviderContext& context) : Adapter(context, network()) {}

private:
    void initPlugin(const InitParams&) override {
        plugin.call("init", {lib_ads_utils.gdpr_consent, lib_ads_utils.gdpr_request});
        // Test mode needs a call of its own, since init carries only the two consent values. The
        // panel buttons below make the same call with a fixed true or false and leave the setting
        // as it is.
        plugin.call("set_test_mode", {settings.ads_test_mode});
    }

    void onRewardedVideoNotReady(const AdHook&) override { print("Rewarded not ready"); }

    void fillPanel(Panel& panel) override {
        panel.startAtTopEdge();
        panel.init("Init");
        panel.interstitialGroup(panel.parameters.interstitial_params);
        panel.interstitialReadiness("is Interstitial Ready");
        // No hook is given here or for the rewarded twin below, so these loads go out without a
        // zone; the table allows that by listing sid as optional.
        panel.operation("Load interstitial NO zone", &Adapter::load_interstitial);
        panel.rewardedGroup(panel.parameters.rewarded_video_params, "is Rewarded Ready");
        panel.operation("Load Rewarded NO zone", &Adapter::load_rewarded_video);
        panel.gap();
        panel.pluginCall("Test mode on", "set_test_mode", {true});
        panel.pluginCall("Test mode off", "set_test_mode", {false});
    }
};

}  // namespace

std::unique_ptr<Adapter> makeApplovin(ProviderContext& context) {
    return std::make_unique<Applovin>(context);
}

}  // namespace ashvolo::adapters
