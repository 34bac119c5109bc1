// What the game asks of the ads core, and the rules by which an ad may show.
#include <utility>

#include "lib_ads/ad_loading_screen.hpp"
#include "lib_ads/lib_ads_v2.hpp"

namespace ashvolo {
namespace {

constexpr Seconds staleVideoRetry = 1s;

}  // namespace

/// The first chance of a run goes only to a hook that asks for it; after that, the time since the last ad
/// counts.
bool LibAdsV2::should_show(const AdHook& hook) {
    // A yes has effects: it books the time and saves it, so a second question straight after it
    // gets a no. The first call uses up the first chance even when the hook does not ask for it.
    const std::int64_t now = engine.wallClock();
    const bool isFirstChance = !std::exchange(was_tried_before_, true);
    const bool isDue = Seconds(std::abs(now - global_last_ad_shown_)) >= MIN_TIME_BETWEEN_ADS_;
    if (isFirstChance ? !hook.s : !isDue) return false;

    global_last_ad_shown_ = now;
    data_.last_suspend = now;
    data_.save();
    return true;
}

void LibAdsV2::resetTimes() {
    // Zero puts the last ad so far back that the next one counts as due.
    global_last_ad_shown_ = 0;
    data_.views.clear();
}

bool LibAdsV2::is_interstitial_available() const {
    return !interstitials_disabled_ && can_serve(AdUnit::interstitial) &&
           road_map(AdUnit::interstitial).loaded();
}

// With no ad loaded this starts a load for a later call and answers false. `force` skips the
// timing rules only; the ad must still be loaded and its provider ready.
bool LibAdsV2::show_interstitial(const std::string& placement, bool force, bool disablePanel) {
    if (interstitials_disabled_) return false;
    if (!hook_names_.contains(placement)) {
        print("show_interstitial() - bad hook name: {}", placement);
        return false;
    }
    if (!is_interstitial_available()) {
        preload_interstitial();
        return false;
    }

    // A copy, because hiding the inline ads calls providers, and their answers may rebuild the
    // road map.
    const AdHook hook = *road_map(AdUnit::interstitial).loaded();
    if ((!force && !should_show(hook)) || !providers_.isReady(hook.p)) return false;
    hideInlineAds();
    panel_disabled_on_next_show_ = disablePanel;

    const auto operation =
        hook.ty == AdType::interstitial_video ? Operation::show_video : Operation::show_interstitial;
    if (!providers_.offers(hook.p, operation)) return false;
    showFullScreen(AdUnit::interstitial, operation);
    return true;
}

// Nothing means that interstitials are off or the placement is unknown, false that no ad is due at
// this change, and true that the rules have let one through.
std::optional<bool> LibAdsV2::change_scene(const std::string& placement) {
    if (interstitials_disabled_) return {};
    // Changes count only while the unit can serve. With a maximum of 3, the first two answer false
    // and the third goes on; the count restarts only when the rules let an ad through, so until
    // then each further change tries again.
    if (!can_serve(AdUnit::interstitial) || ++change_scene_counter_ < change_scene_max_counter_) return false;
    if (!hook_names_.contains(placement)) return {};

    const AdHook* hook = road_map(AdUnit::interstitial).current();
    if (!hook || !should_show(*hook)) return false;
    change_scene_counter_ = 0;
    // Forced, because should_show has just booked this moment as the last ad and would refuse a
    // second time.
    show_interstitial(placement, /*force=*/true);
    return true;
}

void LibAdsV2::show_video(const std::optional<std::string>& placement) {
    if (videoStandIn) return videoStandIn->show_video();
    const AdHook* hook = road_map(AdUnit::video).loaded();
    if (!can_serve(AdUnit::video) || !hook || !providers_.isReady(hook->p)) return;
    if (!providers_.offers(hook->p, Operation::show_rewarded_video)) return;

    hideInlineAds();
    // Without a placement, no view is noted.
    if (placement) data_.noteView(*placement);
    showFullScreen(AdUnit::video, Operation::show_rewarded_video);
}

bool LibAdsV2::is_video_ready(const std::optional<std::string>& placement, bool checkOnly) {
    if (videoStandIn) return videoStandIn->is_video_ready();
    const Unit& video = units_[AdUnit::video];
    if (!can_serve(AdUnit::video) || !video.road_map.current()) return false;
    // Looks at the hook at the cursor, whatever its last answer was, and leaves the verdict to the
    // network.
    const AdHook hook = *video.road_map.current();
    if (!providers_.isReady(hook.p) || !providers_.offers(hook.p, Operation::is_rewarded_video_ready))
        return false;

    if (!providers_.is_rewarded_video_ready(hook)) {
        // A timer that is already running is left alone: setting it anew would restart the second,
        // and a game that asks on each frame would put the load off for ever.
        if (!checkOnly && auto_load_video && !video.preload_timer)
            set_preload_timer(AdUnit::video, staleVideoRetry);
        return false;
    }
    // A placement without a limit of its own is always within it.
    return !placement || !hook.limits.contains(*placement) ||
           data_.isWithin(hook.limits.at(*placement), *placement);
}

void LibAdsV2::hideInlineAds() {
    // Keeping the state matters: the game's own wish to hide stays as it was, so the banner can
    // return by itself after the ad.
    hide_banner(/*destroy=*/false, /*keepState=*/true);
    hide_panel(/*keepState=*/true);
}

void LibAdsV2::showFullScreen(AdUnit unit, Operation operation) {
    RoadMap& map = units_[unit].road_map;
    // Copied before noteShow, which puts the cursor at rest and makes current() null. The callers
    // make sure that a hook is loaded.
    const AdHook hook = *map.current();
    // Booked first, because the network may report the ad's end from inside the call.
    map.noteShow();
    // Up before the call, so that it already listens if the network reports the end at once.
    show_ad_loading_screen(true);
    providers_.call(operation, hook);
}

void LibAdsV2::show_ad_loading_screen(bool show, bool force) {
    if (!settings_.show_ad_loading_screen && !force) return;
    // Any earlier screen goes first, so there is at most one.
    ad_loading_screen_.remove();
    if (!show) return;

    ad_loading_screen_ = engine.stage.add<AdLoadingScreen>();
    interstitialClose.connect(*ad_loading_screen_, [this] { ad_loading_screen_.remove(); });
    rewarded_video_event.connect(*ad_loading_screen_, [this](const RewardedVideoEvent& event) {
        if (event.action == AdEvent::Action::playback_ended) ad_loading_screen_.remove();
    });
}

bool LibAdsV2::show_banner(bool next, bool keepState) {
    if (!ad_unit_enabled(AdUnit::banner) || banners_disabled) return false;
    // A call without `keepState` lifts an earlier hide; the core's own calls pass it and so
    // respect that hide. True means that a walk was asked for, not that a banner is up.
    if (!keepState) keep_banner_hidden = false;
    if (keep_banner_hidden) return false;
    show_banner_border();
    walk(AdUnit::banner, next);
    return true;
}

void LibAdsV2::hide_banner(bool destroy, bool keepState) {
    if (!keepState) keep_banner_hidden = true;
    // Goes to the hooks of the whole waterfall, not just the current one. Where a provider cannot
    // destroy its banner, it is asked to hide it.
    for (const AdHook& hook : road_map(AdUnit::banner).hooks()) {
        const bool destroys = destroy && providers_.offers(hook.p, Operation::destroy_banner);
        providers_.call(destroys ? Operation::destroy_banner : Operation::hide_banner, hook);
    }
    if (destroy)
        bannerBorder_.remove();
    else
        bannerBorder_.hide();
}

void LibAdsV2::show_admob_banner(bool show) {
    if (show)
        show_banner();
    else
        hide_banner();
}

void LibAdsV2::show_banner_border() {
    const RoadMap& map = road_map(AdUnit::banner);
    // The border goes by the first hook in priority, whichever network ends up filling the banner.
    if (!map.empty() && ad_unit_enabled(AdUnit::banner) && !keep_banner_hidden)
        bannerBorder_.show(map.hooks().front());
}

bool LibAdsV2::show_panel(bool hide, bool keepState) {
    // `hide` always takes effect; a plain show clears an earlier hide, and one with `keepState`
    // leaves it standing.
    if (hide || !keepState) keep_panel_hidden = hide;
    // The flag from show_interstitial stops one show and is then used up. A hidden panel returns
    // before reading it, so it waits for the next show that could have succeeded.
    if (keep_panel_hidden || std::exchange(panel_disabled_on_next_show_, false)) return false;
    if (!can_serve(AdUnit::panel)) return true;

    const AdHook* hook = road_map(AdUnit::panel).loaded();
    // If no panel can be shown now, the walk moves on, and a successful load comes back here
    // through onPanelEvent.
    if (hook && providers_.isReady(hook->p) && providers_.offers(hook->p, Operation::show_panel))
        providers_.call(Operation::show_panel, *hook);
    else
        preload_panel(/*next=*/true);
    return true;
}

void LibAdsV2::hide_panel(bool keepState) {
    if (!keepState) keep_panel_hidden = true;
    for (const AdHook& hook : road_map(AdUnit::panel).hooks()) providers_.call(Operation::hide_panel, hook);
}

}  // namespace ashvolo
