// The ads core, which the game reaches as `app.lib_ads`. It starts itself five seconds after it is made,
// fetches the ad settings, starts the networks that they name and keeps an ad of each unit loaded.
// Its life is in lib_ads_v2.cpp, the loading of ads in waterfall.cpp and their showing in show_rules.cpp.
#pragma once

#include "core/app.hpp"
#include "lib_ads/ad_audio.hpp"
#include "lib_ads/ad_settings_source.hpp"
#include "lib_ads/advertising_id.hpp"
#include "lib_ads/banner_border.hpp"
#include "lib_ads/providers.hpp"
#include "lib_ads/road_map.hpp"

namespace ashvolo {

enum class AdUnit { interstitial, video, banner, panel };

/// How a start of the core went, or that its ads were removed. The three in the middle are refusals.
enum class LibAdsEvent { initialized, ads_disabled, is_simulator, no_provider_mode, ads_removed };

struct RewardedVideoEvent {
    AdEvent::Action action;  ///< "preload" or "playback_ended".
    bool success;
};

/// What a developer can change in a debug build, best before the core starts. A switch given as false is
/// shown in the log and changes nothing.
struct AdsDebugParams {
    std::optional<std::string> download_settings_url{};
    std::optional<bool> get_remote_settings_disabled{};
    std::optional<bool> skip_simulator_check{};
    std::optional<Seconds> interstitial_preload_after_time{}, video_preload_after_time{};
    std::optional<Seconds> min_time_between_ads{};  ///< Until the settings are next applied.
    std::optional<int> change_scene_max_counter{};
};

class LibAdsV2 : public Interstitials, private Owner {
public:
    /// Takes the place of the video unit, and makes every unit count as enabled.
    struct VideoStandIn {
        std::function<bool()> is_video_ready;
        Callback show_video;
    };

    LibAdsV2(App& app, ProviderFactory makeProvider);

    // Life.

    /// Does nothing while the core is initialised.
    void init();
    /// Stops advertising for the rest of the run, but for rewarded video where that is forced.
    void remove_ads();
    void remove_banner() { remove_ads(); }
    /// Downloads the settings, due or not, and applies them.
    void get_remote_settings();
    bool ad_unit_enabled(AdUnit unit) const;

    // Loading. A unit loads nothing before its first preload timer has fired.

    void preload_interstitial();
    void preload_video();
    void preload_panel(bool next = false);
    /// Without a delay it only cancels.
    void set_preload_timer(AdUnit unit, std::optional<Seconds> delay = {});

    // Full-screen ads.

    /// `force` passes the show rule by; `disablePanel` has the next show_panel() refused.
    bool show_interstitial(const std::string& placement, bool force = false,
                           bool disablePanel = false) override;
    bool is_interstitial_available() const;
    /// Counts a change of scene, and answers whether that led to a forced interstitial. No answer where
    /// the placement may not show one.
    std::optional<bool> change_scene(const std::string& placement);

    /// Heeds no limits: ask is_video_ready() first.
    void show_video(const std::optional<std::string>& placement = {});
    /// Unless `checkOnly`, a video that has gone stale is loaded anew.
    bool is_video_ready(const std::optional<std::string>& placement = {}, bool checkOnly = false);
    bool check_is_video_ready(const std::string& placement) { return is_video_ready(placement, true); }

    /// Only where the settings ask for the cover, unless forced.
    void show_ad_loading_screen(bool show, bool force = false);

    // Banner and panel. A show answers false when it is refused. With `keepState` an operation leaves
    // alone whether the game wants the thing hidden, and a show obeys that.

    bool show_banner(bool next = false, bool keepState = false);
    void hide_banner(bool destroy = false, bool keepState = false);
    void show_admob_banner(bool show);
    bool show_panel(bool hide = false, bool keepState = false);
    void hide_panel(bool keepState = false);
    bool load_kidoz_panel(bool hide = false, bool keepState = false) { return show_panel(hide, keepState); }
    void hide_kidoz_panel(bool keepState = false) { hide_panel(keepState); }

    // For developers.

    /// Does nothing outside debug builds.
    void set_debug_params(const AdsDebugParams& params);
    /// Forgets when ads were shown, until the next start.
    void resetTimes();
    void printRoadMaps() const;
    const RoadMap& road_map(AdUnit unit) const { return units_.at(unit).road_map; }
    bool is_eu() const { return source_.current().eu; }

    Signal<void(LibAdsEvent)> lib_ads_v2_event;
    Signal<void(const RewardedVideoEvent&)> rewarded_video_event;
    Signal<void()> interstitialClose;

    ProviderContext context;
    const Logger print;
    const bool test_mode, show_rewarded, banners_disabled;
    bool keep_banner_hidden = false, keep_panel_hidden = true;
    /// Whether the next video is loaded without being asked for.
    bool auto_load_video = true;
    /// Vetoes that the game may set: true drops a network's hooks; false keeps videos from loading.
    std::function<bool(const std::string& provider)> check_provider_disabled;
    std::function<bool()> check_allow_video_ads;
    std::optional<VideoStandIn> videoStandIn;

private:
    using Operation = ProviderLib::Operation;

    /// Where a unit's walk stands. A network may refuse from inside its load call, and the walk that its
    /// answer asks for is then not started anew but taken as one more step of the walk under way.
    enum class WalkState {
        idle,
        loading,      ///< Inside a network's load call.
        toNextAsked,  ///< A walk was asked for from in there: the walk under way goes on to the next hook.
    };

    struct Unit {
        Seconds PRELOAD_AFTER_TIME{};  ///< From the settings' application to the first load.
        RoadMap road_map{};            ///< Empty when the settings give the unit nothing.
        Timer preload_timer{};
        WalkState walk = WalkState::idle;
    };

    // lib_ads_v2.cpp
    std::optional<LibAdsEvent> refusal() const;
    void start();
    void on_settings_updated();
    void parse_settings();
    std::optional<std::string_view> reasonToDrop(const AdHook& hook) const;
    void handleSystemEvent(SystemEvent event);
    void cancel_all_timers();
    bool hasAnyAds() const { return settings_.showAds || show_rewarded; }
    bool isSwitchedOn(AdUnit unit) const {
        return settings_.showAds || (show_rewarded && unit == AdUnit::video);
    }
    bool can_serve(AdUnit unit) const;

    // waterfall.cpp
    void preload(AdUnit unit);
    void walk(AdUnit unit, bool next = true);
    void loadNext(AdUnit unit, bool next);
    void restAfterRound(AdUnit unit);
    bool takePreloadAnswer(AdUnit unit, const AdEvent& event);
    void onAdEvent(const AdEvent& event);
    void onInterstitialEvent(const AdEvent& event);
    void onVideoEvent(const AdEvent& event);
    void onBannerEvent(const AdEvent& event);
    void onPanelEvent(const AdEvent& event);
    void endPlayback(bool success);

    // show_rules.cpp
    bool should_show(const AdHook& hook);
    void hideInlineAds();
    void showFullScreen(AdUnit unit, Operation operation);
    void show_banner_border();

    App& app_;
    Settings& settings_;
    AdData data_;
    AdSettingsSource source_;
    AdvertisingId advertisingId_;
    Providers providers_;
    AdAudio audio_;
    BannerBorder bannerBorder_;
    Handle<Group> ad_loading_screen_;
    std::map<AdUnit, Unit> units_;

    Timer autoinit_timer_;
    Listener systemListener_;
    bool initialized_ = false;
    bool skip_simulator_check_ = false;
    std::int64_t last_suspended_ = 0;
    /// The units whose first preload timer has fired; absent until the settings have been applied.
    std::optional<std::set<AdUnit>> can_serve_ads_;

    std::set<std::string> hook_names_;
    bool interstitials_disabled_ = false;
    Seconds MIN_TIME_BETWEEN_ADS_;
    std::int64_t global_last_ad_shown_ = 0;
    bool was_tried_before_ = false;
    int change_scene_counter_ = 0, change_scene_max_counter_;
    bool panel_disabled_on_next_show_ = false;
    bool wasVideoWatched_ = false;
};

}  // namespace ashvolo
