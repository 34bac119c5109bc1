// How the ads core keeps an ad of each unit loaded: it walks the unit's road map, asks one network after
// another, and takes their answers.
#include <utility>

#include "lib_ads/lib_ads_v2.hpp"

namespace ashvolo {
namespace {

using Action = AdEvent::Action;

constexpr std::chrono::seconds failedHookWait = 60s, failedHookWaitInDebug = 10s;
/// The pause after a round in which no network had an ad.
constexpr Seconds loopEndRetry = 45s;
/// The pauses after an ad, or after a cycle of them.
constexpr Seconds interstitialRetry = 5s, videoRetry = 3s, bannerAfterFullScreen = 1s;
/// The delay of the first banner at later starts, once a banner has been shown.
constexpr Seconds laterFirstBanner = 5s;

bool isFullScreen(AdUnit unit) {
    return unit == AdUnit::interstitial || unit == AdUnit::video;
}

ProviderLib::Operation loadOperation(AdType type) {
    using enum ProviderLib::Operation;
    switch (type) {
        case AdType::interstitial_video: return load_video;
        case AdType::rewarded_video: return load_rewarded_video;
        case AdType::banner: return load_banner;
        case AdType::panel: return load_panel;
        default: return load_interstitial;
    }
}

}  // namespace

void LibAdsV2::set_preload_timer(AdUnit unit, std::optional<Seconds> delay) {
    Timer& timer = units_[unit].preload_timer;
    timer.cancel();
    if (!delay || !ad_unit_enabled(unit)) return;
    timer = after(*delay, [this, unit] {
        if (!initialized_ || road_map(unit).empty() || !can_serve_ads_) return;
        can_serve_ads_->insert(unit);
        preload(unit);
    });
}

void LibAdsV2::preload(AdUnit unit) {
    switch (unit) {
        case AdUnit::interstitial: return preload_interstitial();
        case AdUnit::video: return preload_video();
        case AdUnit::panel: return preload_panel();
        case AdUnit::banner: show_banner(/*next=*/false, /*keepState=*/true);
    }
}

void LibAdsV2::preload_interstitial() {
    if (!interstitials_disabled_) walk(AdUnit::interstitial);
}

void LibAdsV2::preload_video() {
    if (!check_allow_video_ads || check_allow_video_ads()) walk(AdUnit::video);
}

void LibAdsV2::preload_panel(bool next) {
    walk(AdUnit::panel, next);
}

void LibAdsV2::walk(AdUnit unit, bool next) {
    // A walk asked for from inside a load call always moves on, whether it asked for the next hook or for
    // the current one again: that hook has just answered. It moves on in this loop, not by recursion, so
    // that no length of waterfall can exhaust the stack.
    WalkState& state = units_[unit].walk;
    if (state != WalkState::idle) {
        state = WalkState::toNextAsked;
        return;
    }
    for (bool toNext = next; can_serve(unit); toNext = true) {
        state = WalkState::loading;
        engine.guard([&] { loadNext(unit, toNext); });
        if (state != WalkState::toNextAsked) break;
    }
    state = WalkState::idle;
}

void LibAdsV2::loadNext(AdUnit unit, bool next) {
    const RoadMap::Conditions conditions{
        .now = engine.wallClock(),
        .failedHookWait = settings_.debug ? failedHookWaitInDebug : failedHookWait,
        .isReady = [this](const std::string& provider) { return providers_.isReady(provider); }};
    RoadMap& map = units_[unit].road_map;
    const AdHook* hook =
        isFullScreen(unit) ? map.walkFullScreen(conditions) : map.walkInline(next, conditions);
    if (!hook) return restAfterRound(unit);

    // Where the network cannot load this type, the walk waits until something moves it on.
    const Operation operation = loadOperation(hook->ty);
    if (!providers_.offers(hook->p, operation)) return;
    print("loading {} / {}", nameOf(hook->ty), hook->p);
    if (isFullScreen(unit)) map.listen_to = hook->p;
    providers_.call(operation, *hook);
}

void LibAdsV2::restAfterRound(AdUnit unit) {
    if (unit == AdUnit::banner) set_preload_timer(unit, loopEndRetry);
    if (!isFullScreen(unit)) return;

    RoadMap& map = units_[unit].road_map;
    const Seconds afterCap = unit == AdUnit::video ? videoRetry : interstitialRetry;
    set_preload_timer(unit, map.hasReachedACap() ? afterCap : loopEndRetry);
    map.reset_road_map();
}

void LibAdsV2::onAdEvent(const AdEvent& event) {
    using enum AdEvent::Name;
    const auto has = [this](AdUnit unit) { return !road_map(unit).empty(); };
    if (event.name == interstitial_event && has(AdUnit::interstitial)) onInterstitialEvent(event);
    if (event.name == video_event && has(AdUnit::video)) onVideoEvent(event);
    if (event.name == banner_event && has(AdUnit::banner)) onBannerEvent(event);
    if (event.name == panel_event && has(AdUnit::panel)) onPanelEvent(event);
}

/// Books the answer if it is the one that a full-screen unit awaits.
bool LibAdsV2::takePreloadAnswer(AdUnit unit, const AdEvent& event) {
    RoadMap& map = units_[unit].road_map;
    if (event.action != Action::preload || !map.current() || map.listen_to != event.provider) return false;
    map.listen_to.reset();
    map.noteAnswer(event.success == true, engine.wallClock());
    set_preload_timer(unit);
    return true;
}

void LibAdsV2::onInterstitialEvent(const AdEvent& event) {
    if (takePreloadAnswer(AdUnit::interstitial, event)) {
        if (event.success != true) preload_interstitial();
    } else if (event.action == Action::displayed) {
        if (event.provider != "tolvik") audio_.pause();  // Our own ads are silent.
    } else if (event.action == Action::closed) {
        global_last_ad_shown_ = engine.wallClock();
        set_preload_timer(AdUnit::banner, bannerAfterFullScreen);
        set_preload_timer(AdUnit::interstitial, interstitialRetry);
        interstitialClose.emit();
        audio_.resume();
    }
}

void LibAdsV2::onVideoEvent(const AdEvent& event) {
    const bool success = event.success == true;
    if (takePreloadAnswer(AdUnit::video, event)) {
        if (!success && auto_load_video) set_preload_timer(AdUnit::video, videoRetry);
        rewarded_video_event.emit({Action::preload, success});
    } else if (event.action == Action::displayed) {
        wasVideoWatched_ = false;
        audio_.pause();
    } else if (event.action == Action::playback_ended) {
        global_last_ad_shown_ = engine.wallClock();
        was_tried_before_ = true;
        wasVideoWatched_ = success;
        endPlayback(success);
        audio_.resume();
    } else if (event.action == Action::closed) {
        if (!std::exchange(wasVideoWatched_, false)) endPlayback(false);
        audio_.resume();
    }
}

void LibAdsV2::endPlayback(bool success) {
    rewarded_video_event.emit({Action::playback_ended, success});
    if (auto_load_video) set_preload_timer(AdUnit::video, videoRetry);
    set_preload_timer(AdUnit::banner, bannerAfterFullScreen);
}

void LibAdsV2::onBannerEvent(const AdEvent& event) {
    if (event.action != Action::show) return;
    Unit& banner = units_[AdUnit::banner];
    banner.road_map.noteAnswer(event.success == true, engine.wallClock());
    banner.preload_timer.cancel();
    if (event.success == true)
        banner.PRELOAD_AFTER_TIME = laterFirstBanner;
    else
        show_banner(/*next=*/true, /*keepState=*/true);
}

void LibAdsV2::onPanelEvent(const AdEvent& event) {
    RoadMap& map = units_[AdUnit::panel].road_map;
    if (event.action != Action::preload || !map.current()) return;
    map.noteAnswer(event.success == true, engine.wallClock());
    if (event.success == true)
        show_panel(/*hide=*/false, /*keepState=*/true);
    else
        preload_panel(/*next=*/true);
}

}  // namespace ashvolo
