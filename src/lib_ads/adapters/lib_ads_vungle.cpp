// Vungle. It is started with all its placements. Its iOS plugin may leave a load unanswered, so there a
// timer asks it and answers in its place.
#include "lib_ads/adapters/networks.hpp"
#include "lib_ads/adapters/panel.hpp"
#include "platform/json.hpp"

namespace ashvolo::adapters {
namespace {

// How long a load may stay unanswered before the adapter asks the plugin itself.
constexpr Duration checkDelay = 15s;
constexpr int consentGiven = 1, consentRefused = 4;  // In the plugin's numbering.

/// There is one check timer for each kind of ad, whatever the placement.
enum class Kind { interstitial, rewardedVideo };

std::string_view timerName(Kind kind) {
    return kind == Kind::interstitial ? "interstitial" : "rewardedVideo";
}

Network network() {
    return {
        .key = "vungle",
        .pluginEvent = "VungleEvent",
        .dumpTitle = "VUNGLE ADS EVENT:",
        .debugMode = DebugModeCall::ifOffered,
        .types = {AdType::interstitial, AdType::rewarded_video},
        .ids = {.load = {{&AdHook::sid}},
                .show = {{&AdHook::sid}},
                .rewardedShow = {{&AdHook::sid}},
                .countedWithout = CountedWithoutIds::loadsAndShows},
        .readiness = {.ids = {{&AdHook::sid}}},
        .events =
            {
                {"interstitial", usualInterstitialStatuses()},
                {"rewardedVideo", usualRewardedStatuses()},
            },
    };
}

// A load on iOS goes to the plugin with a check timer running beside it. If the plugin reports
// success in time, forward() cancels the timer; otherwise check() asks whether the ad is loaded
// and reports the answer as a preload event. The timers are keyed by kind, so a new load replaces
// the check of the one before.
class Vungle final : public Adapter {
public:
    explicit Vungle(ProviderContext& context) : Adapter(context, network()) {}

    void load_interstitial(const AdHook& hook) override {
        const auto placement = printAndCountLoad("load_interstitial", "interstitial_load", hook);
        if (!placement) return;
        // The timer is started before the plugin is called, so a success reported from inside that
        // call already finds a timer to cancel.
        if (checksLoads()) set_loaded_check_timer(true, Kind::interstitial, hook.sid);
        plugin.call("load_interstitial", *placement);
    }

    void load_rewarded_video(const AdHook& hook) override {
        const auto placement = printAndCountLoad("load_rewarded_video", "rewarded_load", hook);
        if (!placement) return;
        if (checksLoads()) set_loaded_check_timer(true, Kind::rewardedVideo, hook.sid);
        plugin.call("load_video", *placement);
    }

    // On exit the checks of both kinds are cancelled, so that none runs afterwards.
    void onSystemEvent(SystemEvent event) override {
        Adapter::onSystemEvent(event);
        if (event == SystemEvent::applicationExit) set_loaded_check_timer(false);
    }

private:
    void initPlugin(const InitParams& params) override {
        if (!params.sids && !params.sid) return;
        // The list wins over the single id: with sids {"a", "b"} and sid "c" the plugin gets "a"
        // and "b", and with sid "c" alone it gets a list of one. With neither, the method has
        // already returned.
        const std::vector<std::string> placements = params.sids ? *params.sids : std::vector{*params.sid};
        dump(placements, "vungle placements");
        // The placements are logged even when the missing pid keeps the plugin from being started.
        if (!params.pid) return;
        plugin.call("init", {params.pid, placements, lib_ads_utils.gdpr_consent, lib_ads_utils.gdpr_request,
                             params.restrict_device_id.value_or(LibAdsUtils::vungle_restrict_device_id)});
    }

    // Only a successful preload stops the check; a failed one leaves it running. The description
    // has just two types of ad, so what is not rewarded is taken as an interstitial. The event
    // goes on to the base class in either case.
    void forward(const AdEvent& event) override {
        if (event.action == AdEvent::Action::preload && event.success == true)
            set_loaded_check_timer(false,
                                   event.name == rewarded::unit ? Kind::rewardedVideo : Kind::interstitial);
        Adapter::forward(event);
    }

    // The timers are used only where the plugin is present and the build is for iTunes.
    bool checksLoads() const { return plugin && settings.targetPlatform == Store::itunes; }

    /// Cancels the timer of that kind, or all of them, and starts a new one if asked to.
    void set_loaded_check_timer(bool start, std::optional<Kind> kind = {},
                                const std::optional<std::string>& placement = {}) {
        // A start needs a kind, so without one it is refused with a message. A stop without a kind
        // means all of them.
        if (!kind && start) return print("timer name not specified");
        if (!kind) {
            print("cancel all check timers");
            for (const Kind each : {Kind::interstitial, Kind::rewardedVideo}) cancelCheck(each);
            return;
        }

        // The old timer goes first even when a new one is to start. With loads of one kind at 0 s
        // and 10 s, the check runs once, at 25 s, for the second placement.
        cancelCheck(*kind);
        if (!start || !placement) return;
        print("start timer {} {}", timerName(*kind), *placement);
        // The lambda holds copies of the kind and placement, because the references passed in may
        // be gone when it runs.
        checks_[*kind] = tasks.after(checkDelay, [=, this] { check(*kind, *placement); });
    }

    void cancelCheck(Kind kind) {
        // The entry is taken out of the map before its timer is cancelled. When there is none,
        // nothing is printed or done, so callers need not test first.
        auto entry = checks_.extract(kind);
        if (!entry) return;
        print("cancel timer {}", timerName(kind));
        entry.mapped().cancel();
    }

    // Both answers are reported: a loaded ad as a successful preload, any other as a failed one,
    // so that the load does not stay open.
    void check(Kind kind, const std::string& placement) {
        print("execute timer {} {}", timerName(kind), placement);
        const bool isVideo = kind == Kind::rewardedVideo;
        const bool isLoaded = plugin.ask(isVideo ? "is_video_loaded" : "is_interstitial_loaded", {placement});
        answer(isVideo ? rewarded::unit : interstitial::unit, AdEvent::Action::preload, isLoaded);
    }

    void fillPanel(Panel& panel) override {
        const AdHook interstitialHook = panel.parameters.interstitial_params.value_or(AdHook{});
        InitParams params = panel.parameters.init_params;

        panel.startAtTopEdge();
        // Each init button keeps its own copy of the parameters, so one variable can serve both:
        // the first button holds false, the second true.
        params.restrict_device_id = false;
        panel.init("Init", params);
        params.restrict_device_id = true;
        panel.init("Init - restrict ID", params);
        panel.interstitialGroup(interstitialHook);
        panel.interstitialReadiness("Interstitial ready", {interstitialHook.sid});
        panel.rewardedGroup(panel.parameters.rewarded_video_params);

        panel.gap();
        if (plugin.offers("SetSDKLogging")) {
            const auto toggle = panel.toggle(logging_enabled_, "Turn SDK logging ON", "Turn SDK logging OFF",
                                             [this] { plugin.call("SetSDKLogging", {logging_enabled_}); });
            toggle->setLabel("Logging toggle");
        }
        if (plugin.offers("get_gdpr_status"))
            panel.button("Get GDPR Status", [this] { print("GDPR status: {}", toText(gdprStatus())); });
        if (plugin.offers("set_gdpr_status")) {
            const auto toggle = panel.button("GDPR Status Toggle", {});
            // The status is read afresh at each press, then swapped: 1 becomes 4, and anything
            // else becomes 1. The label names what the next press would do, so after 4 is sent it
            // offers 1.
            toggle->onRelease = [this, toggle] {
                const bool hadConsent = gdprStatus() == consentGiven;
                plugin.call("set_gdpr_status", {hadConsent ? consentRefused : consentGiven});
                toggle->setLabel(hadConsent ? "Set GDPR Consent to 1" : "Set GDPR Consent to 0");
            };
        }
    }

    Json gdprStatus() const { return plugin.exchange("get_gdpr_status", Json::array()); }

    // At most one timer for each kind. An entry stays after its timer has run, until the next
    // cancel of that kind removes it.
    std::map<Kind, Timer> checks_;
    bool logging_enabled_ = false;
};

}  // namespace

std::unique_ptr<Adapter> makeVungle(ProviderContext& context) {
    return std::make_unique<Vungle>(context);
}

}  // namespace ashvolo::adapters
