// SuperAwesome. Every call names its placement, and the network has a parental gate of its own.
#include "lib_ads/adapters/networks.hpp"
#include "lib_ads/adapters/panel.hpp"

namespace ashvolo::adapters {
namespace {

// Both kinds of interstitial report under "interstitial", and skippable videos are counted under
// that word as well. The interstitial table takes "displayed" where the usual one has "opened".
// The rewarded table is spelled out because it has no "show_video_aborted": that status would be
// ignored here. With `neither`, a load or show whose hook has no pid is not counted.
Network network() {
    return {
        .key = "superawesome",
        .pluginEvent = "SuperawesomeEvent",
        .dumpTitle = "SUPERAWESOME ADS EVENT:",
        .debugMode = DebugModeCall::ifOffered,
        .types = {AdType::interstitial, AdType::interstitial_video, AdType::rewarded_video},
        .hearsSystemEvents = false,
        .ids = {.load = {{&AdHook::pid}},
                .show = {{&AdHook::pid}},
                .rewardedShow = {{&AdHook::pid}},
                .countedWithout = CountedWithoutIds::neither},
        .skippableCountsAs = "interstitial",
        .readiness = {.ids = {{&AdHook::pid}}},
        .events =
            {
                {"interstitial", usualInterstitialStatuses("displayed")},
                {"rewardedVideo",
                 {{"loaded", rewarded::loaded},
                  {"noads", rewarded::noAds},
                  {"show_video_started", rewarded::displayed},
                  {"show_video_finished", rewarded::finished},
                  {"show_video_error", rewarded::error},
                  {"clicked", rewarded::clicked}}},
            },
    };
}

class SuperAwesome final : public Adapter {
public:
    explicit SuperAwesome(ProviderContext& context) : Adapter(context, network()) {}

private:
    // The init parameters are unused, since each load and show brings its own pid. Test mode is
    // sent after "init" whether it is on or off. The gate call is made only to turn the gate on;
    // when the setting is off the plugin keeps the state it has.
    void initPlugin(const InitParams&) override {
        plugin.call("init");
        plugin.call("set_test_mode", {settings.ads_test_mode});
        if (settings.parental_gate) plugin.callIfOffered("set_parental_gate_mode", {true});
    }

    // The pid is read without a test, so the hook must have one. The description names it as
    // required for rewarded shows.
    void onRewardedVideoNotReady(const AdHook& hook) override { print("Rewarded not ready {}", *hook.pid); }

    void fillPanel(Panel& panel) override {
        // A kind with no test parameters gets an empty hook, so its buttons still appear. Pressing
        // them then shows how a call without a pid is handled.
        const AdHook interstitialHook = panel.parameters.interstitial_params.value_or(AdHook{});
        const AdHook videoHook = panel.parameters.video_params.value_or(AdHook{});
        const auto& rewardedHook = panel.parameters.rewarded_video_params;

        panel.startAtTopEdge();
        panel.initWith(interstitialHook);
        panel.interstitialGroup(interstitialHook);
        panel.interstitialReadiness("Interstitial ready", {interstitialHook.pid});
        panel.gap();
        panel.operation("Load video", &Adapter::load_video, videoHook);
        panel.operation("Show video", &Adapter::show_video, videoHook);
        // Skippable videos have a question of their own, apart from the "is_interstitial_loaded"
        // that the interstitial button asks.
        panel.pluginQuestion("Video ready", "video ready: ", "is_skippable_video_loaded", {videoHook.pid});
        panel.gap();
        panel.operation("Load rewarded", &Adapter::load_rewarded_video, rewardedHook);
        panel.operation("Show rewarded", &Adapter::show_rewarded_video, rewardedHook);
        panel.rewardedReadiness("Rewarded ready", rewardedHook);
        panel.gap();
        panel.pluginCall("Parental gate on", "set_parental_gate_mode", {true});
        panel.pluginCall("Parental gate off", "set_parental_gate_mode", {false});
        panel.pluginCall("Test mode on", "set_test_mode", {true});
        panel.pluginCall("Test mode off", "set_test_mode", {false});
        panel.pluginCall("Check webview", "check_webview");
        // The toggle flips the flag before it runs the callback, so the plugin is sent the new
        // value: the first press sends true.
        panel.toggle(checksWebview_, "Enable webview chk", "Disable webview chk",
                     [this] { plugin.callIfOffered("set_webview_check", {checksWebview_}); });
    }

    // It has to be a member, because the toggle keeps a reference to it after fillPanel() has
    // returned.
    bool checksWebview_ = false;
};

}  // namespace

std::unique_ptr<Adapter> makeSuperAwesome(ProviderContext& context) {
    return std::make_unique<SuperAwesome>(context);
}

}  // namespace ashvolo::adapters
