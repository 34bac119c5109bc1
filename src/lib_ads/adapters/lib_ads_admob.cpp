// AdMob, through its plugin or, on Windows, the bridge. Every load carries the audience flags.
#include <array>
#include <cmath>

#include "core/app.hpp"
#include "lib_ads/adapters/networks.hpp"
#include "lib_ads/adapters/panel.hpp"

namespace ashvolo::adapters {
namespace {

constexpr double defaultBannerHeight = 50;
constexpr size_t argumentsBeforeBridgeReply = 4;

// Used for the developer panel alone, one button per size in this order.
constexpr std::array bannerSizes{"BANNER",      "LARGE_BANNER", "MEDIUM_RECTANGLE",
                                 "FULL_BANNER", "LEADERBOARD",  "SMART_BANNER",
                                 "CUSTOM",      "FLUID",        "CALCULATED"};
constexpr Size customBanner{300, 40};
constexpr double bannerButtonWidth = 250;

constexpr auto nativeAdUnit = AdEvent::Name::native_ad_event;
constexpr Outcome nativeAdLoaded{"", {{nativeAdUnit, AdEvent::Action::preload, true}}};
// `carriesInfo` makes `translate` copy the report's "info" into the event, so receivers of a
// failed load can see what the plugin said about it.
constexpr Outcome noNativeAds{
    "", {{.name = nativeAdUnit, .action = AdEvent::Action::preload, .success = false, .carriesInfo = true}}};
constexpr Outcome nativeAdDisplayed{"", {{nativeAdUnit, AdEvent::Action::displayed}}};
constexpr Outcome nativeAdClosed{"", {{nativeAdUnit, AdEvent::Action::closed}}};

// Readiness comes from the last load report, so `rewarded_video_preloaded` is the whole answer:
// "loaded" and "noads" update it, and so does the check after a resume.
Network network() {
    return {
        .key = "admob",
        .pluginEvent = "AdmobEvent",
        .dumpTitle = "ADMOB ADS EVENT:",
        .bridgeEntry = "Admob",
        .debugMode = DebugModeCall::ifOffered,
        .types = {AdType::interstitial, AdType::banner, AdType::rewarded_video},
        .destroysBanners = true,
        .ids = {.load = {{&AdHook::pid}}},
        .readiness = {.from = ReadinessFrom::lastLoadReport},
        .events =
            {
                {"interstitial", usualInterstitialStatuses()},
                {"banner", usualBannerStatuses()},
                {"rewardedVideo",
                 {{"loaded", rewarded::loaded},
                  {"noads", rewarded::noAds},
                  {"show_video_started", rewarded::displayed},
                  {"show_video_finished", rewarded::finished},
                  {"show_video_error", rewarded::error},
                  {"show_video_aborted", rewarded::aborted},
                  {"left_app", rewarded::clicked}}},
                {"native_ad",
                 {{"loaded", nativeAdLoaded},
                  {"noads", noNativeAds},
                  {"opened", nativeAdDisplayed},
                  {"closed", nativeAdClosed}}},
            },
    };
}

class AdMob final : public Adapter {
public:
    explicit AdMob(ProviderContext& context) : Adapter(context, network()) {}

    void load_interstitial(const AdHook& hook) override {
        if (const auto pid = printAndCountLoad("load_interstitial", "interstitial_load", hook))
            native().call("load_interstitial", *pid + requestFlags());
    }

    // The show is counted at once, but the plugin or bridge is first asked whether an ad is
    // loaded, and the show command follows in the reply if the answer is yes. A no ends the call
    // without an event from here.
    void show_interstitial(const AdHook&) override {
        printAndCount("show_interstitial", "interstitial_show");
        askWhetherLoaded("is_interstitial_loaded", "isLoaded", [this](bool isLoaded) {
            if (!plugin) print("is loaded: {}", isLoaded);
            if (isLoaded) native().call("show_interstitial");
        });
    }

    void load_banner(const AdHook& hook) override {
        // The pid comes first for both, but the rest of the list differs, so the layout must match
        // the link that `native()` picks.
        if (const auto pid = printAndCountLoad("load_banner", "banner_load", hook))
            native().call("load_banner", *pid + (plugin ? pluginBanner(hook) : bridgeBanner(hook)));
    }

    void destroy_banner(const AdHook&) override {
        print("destroy_banner");
        // Destroying has no counterpart on the bridge: without a plugin command for it, the call
        // ends with a line in the log.
        if (!plugin.offers("destroy_banner")) return print("admob.destroy_banner not implemented");
        plugin.call("destroy_banner");
    }

    void load_rewarded_video(const AdHook& hook) override {
        const auto pid = printAndCountLoad("load_rewarded_video", "rewarded_load", hook);
        if (!pid) return;
        // The bridge link is there just when no plugin is. Dropping the old answer keeps an
        // earlier ad from counting as ready while the new one loads; with a plugin, the flag
        // stands until the next report.
        if (bridge()) rewarded_video_preloaded = false;
        native().call("load_video", *pid + requestFlags());
    }

    void onSystemEvent(SystemEvent event) override {
        Adapter::onSystemEvent(event);
        if (event == SystemEvent::applicationExit) destroy_admob();
        if (event == SystemEvent::applicationSuspend) pause_admob(true);
        // The flag may be out of date after time in the background, so a resume asks for the true
        // state again once the bridge is running.
        if (event == SystemEvent::applicationResume) {
            pause_admob(false);
            is_rewarded_video_ready_check_async();
        }
    }

private:
    // Test devices are sent even without a `sid`, which only the init call needs. Both commands
    // are optional in the plugin, hence `callIfOffered`.
    void initPlugin(const InitParams& params) override {
        if (params.sid)
            plugin.callIfOffered("init",
                                 {params.sid, lib_ads_utils.gdpr_consent, lib_ads_utils.gdpr_request});
        plugin.callIfOffered("set_test_devices", {testDevices()});
    }

    /// The plugin takes flags, the bridge words.
    Arguments requestFlags(std::optional<std::string> generalAudience = {}) const {
        // Three values in both forms, in the same order: test mode, child-directed, dff. With test
        // mode on and neither of the others, the bridge gets "test", `generalAudience` and an
        // absent value.
        if (plugin) return {settings.ads_test_mode, settings.child_directed, settings.dff};
        return {settings.ads_test_mode ? "test" : "production",
                settings.child_directed ? "child_directed" : generalAudience,
                settings.dff ? "dff" : std::optional<std::string>()};
    }

    Arguments pluginBanner(const AdHook& hook) const {
        const Screen& screen = context.app.engine.screen;
        // Height of the unsafe strip at the top, in pixels, rounded up so that a fraction is still
        // covered: a strip of 10.5 units at 3 pixels per unit is 31.5 and gives 32. On itunes 0 is
        // sent instead.
        const double insetPixels =
            std::ceil((screen.safeArea.top - screen.actual.top) * screen.pixelsPerUnit);
        return requestFlags() + Arguments{alignmentOf(hook),
                                          nameOf(settings.orientation),
                                          hook.banner_size.value_or("CALCULATED"),
                                          hook.banner_width.value_or(screen.width()),
                                          hook.banner_height.value_or(defaultBannerHeight),
                                          isItunes() ? 0 : static_cast<int>(insetPixels)};
    }

    // Five values follow the pid in both layouts. For itunes in landscape, in production and not
    // child-directed, they are "production", "no", "smart_l", 0, 0; elsewhere the dff word keeps
    // its place, followed by an absent value and the alignment.
    Arguments bridgeBanner(const AdHook& hook) const {
        Arguments flags = requestFlags("no");
        if (!isItunes()) return flags + Arguments{std::nullopt, alignmentOf(hook)};

        // The iOS bridge takes the size where the others take the last flag.
        flags.back() = settings.orientation == Orientation::landscape ? "smart_l" : "smart_p";
        return flags + Arguments{0, 0};
    }

    // Plugin and bridge name the same question differently, so callers pass both names. The bridge
    // also gets four absent arguments ahead of the reply. The answer comes through `onAnswer`, not
    // as a result.
    void askWhetherLoaded(std::string_view operation, std::string_view command,
                          std::function<void(bool)> onAnswer) {
        if (plugin) return plugin.askLater(operation, {}, std::move(onAnswer));
        bridge().askLater(command, Arguments(argumentsBeforeBridgeReply, std::nullopt), std::move(onAnswer));
    }

    // Until the reply arrives, `is_rewarded_video_ready` goes on answering from the old flag.
    void is_rewarded_video_ready_check_async() {
        print("is_rewarded_video_ready_check_async");
        askWhetherLoaded("is_video_loaded", "isVideoLoaded", [this](bool isLoaded) {
            print("is_rewarded_video_ready_check_native: {}", isLoaded);
            rewarded_video_preloaded = isLoaded;
        });
    }

    // The load is counted before the plugin is checked, so it shows in analytics even where native
    // ads are not implemented. The plugin gets six values: the pid, three flags, alignment and
    // orientation.
    void load_native_ad(const AdHook& hook) {
        const auto pid = printAndCountLoad("load_native_ad", "native_ad_load", hook);
        if (!pid) return;
        if (!plugin.offers("load_native_ad")) return print("load_native_ad: no native ads implementation");
        plugin.call("load_native_ad",
                    *pid + requestFlags() + Arguments{alignmentOf(hook), nameOf(settings.orientation)});
    }

    void show_native_ad() {
        if (!plugin.offers("show_native_ad")) return print("show_native_ad: no native ads implementation");
        plugin.call("show_native_ad");
    }

    // Meant for the bridge alone: while a plugin is loaded, `bridge()` leads nowhere.
    void pause_admob(bool isPaused) {
        print("pause_admob {}", isPaused);
        if (!isItunes()) bridge().call(isPaused ? "on_pause" : "on_resume");
    }

    void destroy_admob() {
        print("destroy_admob");
        bridge().call("on_destroy");
    }

    bool isItunes() const { return settings.targetPlatform == Store::itunes; }

    void fillPanel(Panel& panel) override {
        panel.initWith(panel.parameters.interstitial_params);
        if (const auto& nativeAd = panel.parameters.native_ad_params) {
            panel.gap();
            // The hook is copied into the lambda, so the button does not depend on the panel's
            // parameters later.
            panel.button("Load native ad", [this, hook = *nativeAd] { load_native_ad(hook); });
            panel.button("Show native ad", [this] { show_native_ad(); });
        }

        panel.gap();
        // No size here: this button uses whatever size the banner parameters bring, or else the
        // default of `pluginBanner`.
        addBannerButton(panel, std::nullopt);
        for (const char* size : bannerSizes) addBannerButton(panel, size);
        panel.operation("Hide banner", &Adapter::hide_banner);
        panel.operation("Destroy banner", &Adapter::destroy_banner);

        panel.interstitialGroup(panel.parameters.interstitial_params);
        panel.rewardedGroup(panel.parameters.rewarded_video_params);
        panel.testDevicesGroup();
    }

    void addBannerButton(Panel& panel, const std::optional<std::string>& size) {
        AdHook hook = panel.parameters.banner_params.value_or(AdHook{});
        if (size) hook.banner_size = size;
        // An absent size compares unequal, so the default button skips this. Width and height are
        // replaced just for "CUSTOM"; the other sizes keep those of the parameters.
        if (size == "CUSTOM") {
            hook.banner_width = customBanner.width;
            hook.banner_height = customBanner.height;
        }
        // Runs on a later press, so it holds its own copy of the hook. The old banner is destroyed
        // before the new load, which lets sizes be tried one after another.
        const auto replaceBanner = [this, hook] {
            destroy_banner(hook);
            load_banner(hook);
        };
        panel.button(fmt::format("Show banner ({})", size.value_or("default")), replaceBanner,
                     bannerButtonWidth);
    }
};

}  // namespace

std::unique_ptr<Adapter> makeAdMob(ProviderContext& context) {
    return std::make_unique<AdMob>(context);
}

}  // namespace ashvolo::adapters
