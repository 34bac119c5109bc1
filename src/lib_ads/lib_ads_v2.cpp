// The ads core's life: its start, the application of the ad settings, suspend and resume, and its end.
#include "lib_ads/lib_ads_v2.hpp"

#include <deque>
#include <ranges>

#include "platform/json.hpp"

namespace ashvolo {
namespace {

constexpr Duration selfStartDelay = 5s;
constexpr Seconds defaultTimeBetweenAds = 60s;
constexpr int defaultChangeSceneLimit = 7;
/// After a longer absence the core starts afresh.
constexpr std::chrono::seconds longSuspend = 1h, longSuspendInDebug = 10min;

/// In the order of AdUnit.
constexpr const char* unitNames[] = {"interstitial", "video", "banner", "panel"};

// Answers nothing for an unknown type. Such a result equals no unit, so the comparisons in
// reasonToDrop() are simply false for it.
std::optional<AdUnit> unitOf(AdType type) {
    switch (type) {
        case AdType::interstitial:
        case AdType::interstitial_video: return AdUnit::interstitial;
        case AdType::rewarded_video: return AdUnit::video;
        case AdType::banner: return AdUnit::banner;
        case AdType::panel: return AdUnit::panel;
        case AdType::unknown: break;
    }
    return {};
}

}  // namespace

// Only wires things up; the work begins in init(), from the timer or from an earlier call by the
// game. The initialisers lean on the order of declaration: settings_ must precede units_, and
// data_ must precede source_.
LibAdsV2::LibAdsV2(App& app, ProviderFactory makeProvider)
    : Owner(app.engine),
      context(app),
      print(app.logger("LIB_ADS_V2")),
      test_mode(app.tolvik_settings.ads_test_mode),
      show_rewarded(app.tolvik_settings.force_show_rewarded),
      banners_disabled(app.tolvik_settings.banners_disabled),
      app_(app),
      settings_(app.tolvik_settings),
      data_(app),
      source_(app, data_, print),
      advertisingId_(context),
      providers_(context, std::move(makeProvider)),
      audio_(app),
      bannerBorder_(app),
      units_{{AdUnit::interstitial, {settings_.preload_time_interstitial.value_or(17s)}},
             {AdUnit::video, {settings_.preload_time_video.value_or(20s)}},
             {AdUnit::banner, {settings_.preload_time_banner.value_or(1s)}},
             {AdUnit::panel, {settings_.preload_time_panel.value_or(5s)}}},
      MIN_TIME_BETWEEN_ADS_(defaultTimeBetweenAds),
      change_scene_max_counter_(settings_.change_scene_max_counter.value_or(defaultChangeSceneLimit)) {
    context.ad_event.connect(*this, [this](const AdEvent& event) { onAdEvent(event); });
    autoinit_timer_ = after(selfStartDelay, [this] { init(); });
}

void LibAdsV2::init() {
    // Here and not in the self-start, which an earlier call from the game cancels.
    if (!systemListener_)
        systemListener_ = onSystemEvent([this](SystemEvent event) { handleSystemEvent(event); });

    // Refusals are judged before the initialised flag is set, so a refused call can be repeated
    // later, once the cause is gone.
    if (const auto reason = refusal()) {
        if (reason == LibAdsEvent::is_simulator)
            engine.print("WARNING: LIB_ADS NOT AVAILABLE ON SIMULATOR! EXITING ...");
        return lib_ads_v2_event.emit(*reason);
    }
    if (initialized_) return;
    // Set before the advertising id has settled, so that a second call during the wait does not
    // start the core twice.
    initialized_ = true;
    advertisingId_.settle([this] { start(); });
}

// The first reason that fits is the one reported: with ads off on a simulator, the answer is
// ads_disabled. Simulated ads lift the simulator check only in debug builds.
std::optional<LibAdsEvent> LibAdsV2::refusal() const {
    const bool hasSimulatedAds = settings_.debug && settings_.force_simulated_ads;
    if (!hasAnyAds()) return LibAdsEvent::ads_disabled;
    if (engine.device.isSimulator && !hasSimulatedAds && !skip_simulator_check_)
        return LibAdsEvent::is_simulator;
    if (!settings_.ads_provider_mode) return LibAdsEvent::no_provider_mode;
    return {};
}

// Runs at every fresh start, also after a long suspend. Both clocks begin at the present, so times
// from before the restart no longer count.
void LibAdsV2::start() {
    last_suspended_ = global_last_ad_shown_ = engine.wallClock();
    // Also stops the self-start timer, which is still pending when the game has called init()
    // itself.
    cancel_all_timers();
    // Closes every unit through can_serve() until settings have been applied again.
    can_serve_ads_.reset();
    data_.load_data_file();
    source_.load_settings();
    if (source_.should_update_settings())
        get_remote_settings();
    else
        on_settings_updated();
}

void LibAdsV2::get_remote_settings() {
    source_.get_remote_settings([this] { on_settings_updated(); });
}

void LibAdsV2::on_settings_updated() {
    // Invalid settings end the start here: no network is scheduled, no unit opens and no
    // initialized event is sent.
    if (!source_.current().isValid) return;
    MIN_TIME_BETWEEN_ADS_ = source_.current().tba.value_or(defaultTimeBetweenAds);
    // Must come before scheduleInit(), since it clears the providers and enrols those that the new
    // settings name.
    parse_settings();
    show_banner_border();

    const Seconds spread = hasAnyAds() ? providers_.scheduleInit() : 0s;
    can_serve_ads_.emplace();
    for (auto& [name, unit] : units_) {
        unit.PRELOAD_AFTER_TIME += spread;
        set_preload_timer(name, unit.PRELOAD_AFTER_TIME);
    }
    // Sent last, so that listeners find the road maps filled and the preload timers set.
    lib_ads_v2_event.emit(LibAdsEvent::initialized);
}

// Turns the current settings into enrolled networks and one road map for each unit. The flags at
// the top have to be set first, because reasonToDrop() reads interstitials_disabled_. With ads
// switched off, or with no hook names in the settings, interstitials are dropped.
void LibAdsV2::parse_settings() {
    const AdSettings& ad_settings = source_.current();
    context.lib_ads_utils.gdpr_request = ad_settings.eu;
    hook_names_ = settings_.showAds ? ad_settings.h : std::set<std::string>{};
    interstitials_disabled_ = hook_names_.empty();

    providers_.cancelInitAndClear();
    // The entries are judged from the last to the first, the order in which the log names the dropped ones
    // and the veto is asked. The kept ones are enrolled from the first, because the order of a network's
    // entries decides the ids that it starts with.
    std::deque<const AdSettings::Entry*> kept;
    for (const AdSettings::Entry& entry : ad_settings.entries | std::views::reverse) {
        if (const auto reason = reasonToDrop(entry.hook))
            print("removing hook due to {}: {} / {}", *reason, entry.ty, entry.hook.p);
        else
            kept.push_front(&entry);
    }

    std::map<AdUnit, std::vector<AdHook>> hooks;
    for (const AdSettings::Entry* entry : kept) {
        providers_.enrol(*entry);
        // An entry of unknown type still enrols its network, but enters no road map.
        if (const auto unit = unitOf(entry->hook.ty)) hooks[*unit].push_back(entry->hook);
    }
    // A unit without hooks gets an empty vector here, which replaces the road map of earlier
    // settings.
    for (auto& [name, unit] : units_) unit.road_map = RoadMap(std::move(hooks[name]));
}

// Returns the first reason that fits, or nothing for a hook to keep. Where the game has set a veto
// function, its answer takes the place of the showAds test. Without one, and with ads off, only
// rewarded video passes, and only if it is forced.
std::optional<std::string_view> LibAdsV2::reasonToDrop(const AdHook& hook) const {
    const auto unit = unitOf(hook.ty);
    if (!providers_.isListed(hook.p)) return "no provider lib";
    if (banners_disabled && unit == AdUnit::banner) return "disabled banners";
    if (interstitials_disabled_ && unit == AdUnit::interstitial) return "disabled interstitials";
    if (check_provider_disabled) {
        if (check_provider_disabled(hook.p)) return "disabled provider";
    } else if (!settings_.showAds && !(show_rewarded && unit == AdUnit::video)) {
        return "disabled ad unit";
    }
    return {};
}

// Tells whether the unit has anything to offer, not whether it may load yet; can_serve() looks at
// the start and the timers.
bool LibAdsV2::ad_unit_enabled(AdUnit unit) const {
    return videoStandIn || (isSwitchedOn(unit) && !road_map(unit).empty());
}

bool LibAdsV2::can_serve(AdUnit unit) const {
    return initialized_ && isSwitchedOn(unit) && can_serve_ads_ && can_serve_ads_->contains(unit);
}

// Providers hear every event first, even when the core itself has nothing to do. After a long
// absence the core is torn down and started again through init().
void LibAdsV2::handleSystemEvent(SystemEvent event) {
    providers_.forward(event);
    if (event == SystemEvent::applicationExit) cancel_all_timers();
    if (event == SystemEvent::applicationSuspend) last_suspended_ = engine.wallClock();
    if (event != SystemEvent::applicationResume || !hasAnyAds()) return;

    const std::chrono::seconds away(engine.wallClock() - last_suspended_);
    // The limit itself is not enough: outside debug builds 3600 seconds away changes nothing, and
    // 3601 restarts the core.
    if (away <= (settings_.debug ? longSuspendInDebug : longSuspend)) return;
    print("Too long in suspend - REINIT LIB_ADS_V2");
    cancel_all_timers();
    // The state is kept because the game did not ask for this hiding, so its own wish must outlast
    // the restart.
    hide_banner(/*destroy=*/true, /*keepState=*/true);
    hide_panel(/*keepState=*/true);
    // Without this init() would return at once.
    initialized_ = false;
    init();
}

void LibAdsV2::remove_ads() {
    cancel_all_timers();
    hide_banner(/*destroy=*/true);
    hide_panel();
    initialized_ = false;
    // Has to precede init() below, which then starts the core for rewarded video alone. As
    // settings_ is a reference, the change reaches the app's own settings.
    settings_.showAds = false;
    providers_.cancelInitAndClear();
    lib_ads_v2_event.emit(LibAdsEvent::ads_removed);
    if (show_rewarded) init();
}

// Stops whatever could call back into the core later, including the wait for the advertising id
// and a running download, so that nothing from an earlier start acts on a new one. The system
// listener stays.
void LibAdsV2::cancel_all_timers() {
    autoinit_timer_.cancel();
    advertisingId_.cancel();
    source_.cancelDownload();
    providers_.cancelInit();
    for (auto& [name, unit] : units_) unit.preload_timer.cancel();
}

void LibAdsV2::set_debug_params(const AdsDebugParams& params) {
    if (!settings_.debug) return;
    // Collects only the given values, and only for the log; they are applied further down.
    Json given = Json::object();
    const auto show = [&](const char* key, const auto& value) {
        if (value) given[key] = *value;
    };
    const auto showTime = [&](const char* key, std::optional<Seconds> value) {
        if (value) given[key] = value->count();
    };
    show("download_settings_url", params.download_settings_url);
    show("get_remote_settings_disabled", params.get_remote_settings_disabled);
    show("skip_simulator_check", params.skip_simulator_check);
    showTime("interstitial_preload_after_time", params.interstitial_preload_after_time);
    showTime("video_preload_after_time", params.video_preload_after_time);
    showTime("min_time_between_ads", params.min_time_between_ads);
    show("change_scene_max_counter", params.change_scene_max_counter);
    app_.utils.print_r(given, "WARNING: lib_ads_v2 set_debug_params:");

    if (params.download_settings_url) source_.download_settings_url = params.download_settings_url;
    if (params.get_remote_settings_disabled == true) source_.get_remote_settings_disabled = true;
    if (params.skip_simulator_check == true) skip_simulator_check_ = true;
    // Preload times are read when settings are applied, so a later change does not move a timer
    // that is already running.
    if (const auto time = params.interstitial_preload_after_time)
        units_[AdUnit::interstitial].PRELOAD_AFTER_TIME = *time;
    if (const auto time = params.video_preload_after_time) units_[AdUnit::video].PRELOAD_AFTER_TIME = *time;
    if (params.min_time_between_ads) MIN_TIME_BETWEEN_ADS_ = *params.min_time_between_ads;
    if (params.change_scene_max_counter) change_scene_max_counter_ = *params.change_scene_max_counter;
}

void LibAdsV2::printRoadMaps() const {
    Json maps = Json::object();
    // Units without hooks are left out of the print.
    for (const auto& [name, unit] : units_)
        if (!unit.road_map.empty()) maps[unitNames[static_cast<int>(name)]] = unit.road_map.describe();
    app_.utils.print_r(maps, "road_map");
}

}  // namespace ashvolo
