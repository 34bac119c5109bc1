// Unity Ads. It has only videos: a skippable one for the interstitial unit, and a rewarded one.
#include "lib_ads/adapters/networks.hpp"
#include "lib_ads/adapters/panel.hpp"

namespace ashvolo::adapters {
namespace {

// The start waits for a pid: an init without one changes nothing, and a later one may still start
// the network. No id is named for `show`, because show_video() below passes the sid itself. A
// video that ends is reported as "finished", which maps to the closing of an interstitial; a
// rewarded one that is aborted is told to the core as a playback that failed.
Network network() {
    return {
        .key = "unityads",
        .pluginEvent = "UnityAdsEvent",
        .dumpTitle = "UNITY ADS EVENT:",
        .debugMode = DebugModeCall::never,  // It takes a second flag.
        .types = {AdType::interstitial_video, AdType::rewarded_video},
        .hearsSystemEvents = false,
        .start = {.needs = StartNeeds::pid,
                  .ifUnmet = UnmetStart::waits,
                  .listening = Listening::withPluginOnly},
        .ids = {.load = {{&AdHook::sid}},
                .rewardedShow = {{&AdHook::sid}},
                .countedWithout = CountedWithoutIds::loadsAndShows},
        .skippableCountsAs = "interstitial",
        .readiness = {.ids = {{&AdHook::sid}}},
        .events =
            {
                {"interstitial",
                 {{"loaded", interstitial::loaded},
                  {"noads", interstitial::noAds},
                  {"displayed", interstitial::displayed},
                  {"finished", interstitial::closed}}},
                {"rewardedVideo",
                 {{"loaded", rewarded::loaded},
                  {"noads", rewarded::noAds},
                  {"show_video_started", rewarded::displayed},
                  {"show_video_finished", rewarded::finished},
                  {"show_video_aborted", rewarded::aborted}}},
            },
    };
}

class UnityAds final : public Adapter {
public:
    // The description turns the common debug call off, so the two-flag form is sent from here.
    // Member defaults are set before the constructor's body runs, so the API flag is already false
    // when it is read.
    explicit UnityAds(ProviderContext& context) : Adapter(context, network()) { setDebugMode(); }

    // The show is printed and counted before the plugin is asked whether a video is ready, so a
    // show that finds none is still counted. In that case nothing more is called.
    void show_video(const AdHook& hook) override {
        const auto placement = printAndCountShow("show_video", "interstitial_show", {{&AdHook::sid}}, hook);
        // The test of the placement must come first, as the question is asked with its contents.
        if (placement && plugin.ask("is_skippable_video_loaded", *placement))
            plugin.call("show_skippable_video", *placement);
    }

private:
    // The start needs a pid, so one is present here. Test mode and both consent values go along in
    // the same call, in the order that the plugin expects.
    void initPlugin(const InitParams& params) override {
        plugin.call("init", {params.pid, settings.ads_test_mode, lib_ads_utils.gdpr_consent,
                             lib_ads_utils.gdpr_request});
    }

    // The report is only logged by its type; its second argument is dropped and nothing is passed
    // on to the core.
    void onOtherReport(const std::string& type, const std::string&) override {
        print("{} - placement type not set yet - load / show wasnt called yet", type);
    }

    // Both flags go out together each time, so a change of the API flag sends the global one
    // again.
    void setDebugMode() { plugin.call("SetDebugMode", {settings.debug, debugsApi_}); }

    void fillPanel(Panel& panel) override {
        const AdHook videoHook = panel.parameters.video_params.value_or(AdHook{});
        panel.initWith(videoHook);
        panel.gap();
        panel.operation("Load video", &Adapter::load_video, videoHook);
        panel.operation("Show video", &Adapter::show_video, videoHook);
        panel.pluginQuestion("is Video Ready", "video ready: ", "is_skippable_video_loaded", {videoHook.sid});
        panel.rewardedGroup(panel.parameters.rewarded_video_params, "is Rewarded Ready");
        panel.gap();
        // The flag is already flipped when the callback runs, so the log and the plugin both get
        // the new value.
        panel.toggle(debugsApi_, "Enable API debug", "Disable API debug", [this] {
            print("set API debug (wont work if global debug is off): {}", debugsApi_);
            setDebugMode();
        });
    }

    bool debugsApi_ = false;
};

}  // namespace

std::unique_ptr<Adapter> makeUnityAds(ProviderContext& context) {
    return std::make_unique<UnityAds>(context);
}

}  // namespace ashvolo::adapters
