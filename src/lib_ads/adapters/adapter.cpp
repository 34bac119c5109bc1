/*
 * Runs one ad network from its `Network` description. Construction loads the plugin and, for a
 * network with a bridge entry on Windows, the bridge library; `init` then runs `start` until the
 * adapter is marked initialized, which attaches the listener and calls `initPlugin`. Loads and
 * shows print, count and take their ids from the hook, then go out through `native()`. Reports
 * return through `on_adsRequest` to `translate`, which looks up type and status in the event table
 * and forwards an event. `rewarded_video_preloaded` links the two directions: reports set it, a
 * rewarded show clears it.
 */
#include "lib_ads/adapters/adapter.hpp"

#include <algorithm>

#include "core/app.hpp"
#include "lib_ads/adapters/panel.hpp"
#include "platform/json.hpp"

namespace ashvolo::adapters {
namespace {

// Key "admob" gives "LIB_ADS_ADMOB". The lambda takes an unsigned char because toupper is
// undefined for negative values.
std::string debugPrefix(std::string_view key) {
    std::string prefix = "LIB_ADS_";
    std::ranges::transform(key, std::back_inserter(prefix), [](unsigned char c) { return std::toupper(c); });
    return prefix;
}

// The order of the tests matters: `all` holds even outside an enterprise build, and on itunes the
// `use_android_plugins` switch is not consulted.
bool buildHasPlugin(const ProviderContext& context, PluginBuilds builds) {
    const Settings& settings = context.app.tolvik_settings;
    if (builds == PluginBuilds::all) return true;
    if (!settings.enterpriseBuild) return false;
    if (settings.targetPlatform == Store::itunes) return builds == PluginBuilds::androidAndItunes;
    return context.lib_ads_utils.use_android_plugins;
}

Plugin* loadPlugin(const ProviderContext& context, const Network& network) {
    if (!buildHasPlugin(context, network.pluginBuilds)) return nullptr;
    return context.app.engine.host.loadPlugin(network.pluginName);
}

std::string textOf(const Json& report, std::string_view key) {
    return asString(member(report, key)).value_or("");
}

/// Nothing when the params lack one of them.
std::optional<Arguments> idsThatTheStartNeeds(StartNeeds needs, const InitParams& params) {
    using enum StartNeeds;
    // An empty list, not an absent one: the start may go ahead without ids, while the absent
    // result below means that an id is missing.
    if (needs == nothing) return Arguments{};
    if (!params.pid || (needs == pidAndSid && !params.sid)) return {};
    if (needs == pidAndSid) return Arguments{params.pid, params.sid};
    return Arguments{params.pid};
}

}  // namespace

// Members are built in the order the class declares them, so `network_` and `presence_` exist
// before `print` and `plugin` read them; keep that order. `network` is moved from here, so the
// body must read `network_`.
Adapter::Adapter(ProviderContext& context, Network network)
    : network_(std::move(network)),
      context(context),
      settings(context.app.tolvik_settings),
      lib_ads_utils(context.lib_ads_utils),
      print(context.app.logger(debugPrefix(network_.key))),
      plugin(loadPlugin(context, network_), presence_),
      tasks(context.app.engine) {
    // The library is kept in the shared context, where `bridge()` finds it if this network has no
    // plugin.
    if (!network_.bridgeEntry.empty() && settings.targetPlatform == Store::windows)
        context.tolvikLib = context.app.engine.host.loadPlugin("lib_tolvik_win");

    if (network_.debugMode == DebugModeCall::always) plugin.call("SetDebugMode", {settings.debug});
    if (network_.debugMode == DebugModeCall::ifOffered)
        plugin.callIfOffered("SetDebugMode", {settings.debug});
}

// Decided by the description alone, whether or not a plugin was loaded. With the types
// interstitial and rewarded_video, for example, load_rewarded_video is offered and load_banner is
// not.
bool Adapter::offers(Operation operation) const {
    using enum Operation;
    switch (operation) {
        case init: return true;
        case load_interstitial:
        case show_interstitial: return network_.types.contains(AdType::interstitial);
        case load_video:
        case show_video: return network_.types.contains(AdType::interstitial_video);
        case load_rewarded_video:
        case show_rewarded_video:
        case is_rewarded_video_ready: return network_.types.contains(AdType::rewarded_video);
        case load_banner:
        case hide_banner: return network_.types.contains(AdType::banner);
        case destroy_banner: return network_.destroysBanners;
        case onSystemEvent: return network_.hearsSystemEvents;
        case load_panel:
        case show_panel:
        case hide_panel: break;
    }
    return false;
}

// Until `initialized` is set, each call is a fresh attempt with its own params; afterwards it just
// prints.
void Adapter::init(const InitParams& params) {
    print("init");
    if (!initialized) start(params);
}

void Adapter::start(const InitParams& params) {
    const Start& rule = network_.start;
    const bool hasWhatItNeeds =
        idsThatTheStartNeeds(rule.needs, params) && (rule.needs != StartNeeds::pluginAndPid || plugin);
    // Unless the rule is `isFinal`, `initialized` stays false and the next `init` tries again.
    // With `isFinal` the network counts as started: it listens, but `initPlugin` is skipped and
    // later params are ignored.
    if (!hasWhatItNeeds) {
        if (rule.ifUnmet == UnmetStart::countsAndWaits) count("init");
        if (rule.ifUnmet != UnmetStart::isFinal) return;
        initialized = true;
        return listen();
    }

    // Set before the plugin is called, so that an `init` arriving during `initPlugin` cannot start
    // the network a second time.
    initialized = true;
    // A network that may report during its own init needs the listener in place first; the others
    // get it after `initPlugin`.
    if (rule.listening == Listening::beforeStart) listen();
    count("init");
    initPlugin(params);
    if (rule.listening != Listening::beforeStart) listen();
}

void Adapter::initPlugin(const InitParams& params) {
    // The dereference relies on `start`, which has checked the same rule against the same params
    // before calling this.
    plugin.call("init", *idsThatTheStartNeeds(network_.start.needs, params));
}

void Adapter::load_interstitial(const AdHook& hook) {
    if (const auto ids = printAndCountLoad("load_interstitial", "interstitial_load", hook))
        native().call("load_interstitial", *ids);
}

void Adapter::show_interstitial(const AdHook& hook) {
    if (const auto ids = printAndCountShow("show_interstitial", "interstitial_show", network_.ids.show, hook))
        native().call("show_interstitial", *ids);
}

void Adapter::load_video(const AdHook& hook) {
    const std::string action = fmt::format("{}_load", network_.skippableCountsAs);
    // Skippable video has its own plugin command, but its analytics action takes the network's
    // `skippableCountsAs` as prefix.
    if (const auto ids = printAndCountLoad("load_video", action, hook))
        native().call("load_skippable_video", *ids);
}

void Adapter::show_video(const AdHook& hook) {
    const std::string action = fmt::format("{}_show", network_.skippableCountsAs);
    if (const auto ids = printAndCountShow("show_video", action, network_.ids.show, hook))
        native().call("show_skippable_video", *ids);
}

// To the plugins, a plain "video" is the rewarded one.
void Adapter::load_rewarded_video(const AdHook& hook) {
    if (const auto ids = printAndCountLoad("load_rewarded_video", "rewarded_load", hook))
        native().call("load_video", *ids);
}

void Adapter::show_rewarded_video(const AdHook& hook) {
    const auto ids =
        printAndCountShow("show_rewarded_video", "rewarded_show", network_.ids.rewardedShow, hook);
    if (!ids) return;
    // The show is already counted here, ready or not. The flag is cleared before the plugin call,
    // so a network that goes by its last load report is not ready again until another preload
    // succeeds.
    if (!is_rewarded_video_ready(hook)) return onRewardedVideoNotReady(hook);
    rewarded_video_preloaded = false;
    native().call("show_video", *ids);
}

bool Adapter::is_rewarded_video_ready(const AdHook& hook) {
    if (!network_.readiness.printsAnswerOnly) print("is_rewarded_video_ready");
    const bool isReady = hasRewardedVideo(hook);
    print("is_rewarded_video_ready: {}", isReady);
    return isReady;
}

// Either the remembered load report or a direct question to the plugin. A hook without the ids for
// the question means not ready, and the plugin is not asked.
bool Adapter::hasRewardedVideo(const AdHook& hook) {
    const Readiness& readiness = network_.readiness;
    if (readiness.from == ReadinessFrom::lastLoadReport) return rewarded_video_preloaded;
    const auto ids = readiness.ids.of(hook);
    return ids && plugin.ask(readiness.question, *ids);
}

void Adapter::load_banner(const AdHook& hook) {
    auto arguments = printAndCountLoad("load_banner", "banner_load", hook);
    if (!arguments) return;
    // Arguments are positional: the ids, the alignment ("top" by default), then the size where the
    // network takes one.
    arguments->emplace_back(alignmentOf(hook));
    if (network_.bannerLoadTakesSize) arguments->emplace_back(hook.size.value_or("small"));
    callBanner("load_banner", *arguments);
}

void Adapter::show_banner(const AdHook&) {
    print("show_banner");
    callBanner("show_banner");
}

void Adapter::hide_banner(const AdHook&) {
    print("hide_banner");
    callBanner("hide_banner");
}

void Adapter::callBanner(std::string_view operation, const Arguments& arguments) const {
    if (network_.bannerCallsMayBeMissing && !plugin.offers(operation))
        return print("{} not implemented", operation);
    native().call(operation, arguments);
}

void Adapter::onSystemEvent(SystemEvent event) {
    print("{}", nameOf(event));
}

// The panel's buttons act on this adapter, which chooses them in `fillPanel`.
Handle<Group> Adapter::test(double x, double y) {
    const auto panel = context.app.engine.stage.add<Panel>(*this);
    panel->moveTo({x, y});
    fillPanel(*panel);
    return panel;
}

void Adapter::printAndCount(std::string_view operation, std::string_view action) const {
    print("{}", operation);
    count(action);
}

std::optional<Arguments> Adapter::printAndCountLoad(std::string_view operation, std::string_view action,
                                                    const AdHook& hook) const {
    print("{}", operation);
    auto arguments = network_.ids.load.of(hook);
    // Without ids a load is counted under `loadsAndShows` alone, whereas a show is counted under
    // every value but `neither`. The caller gets nothing in both cases and must not call the
    // plugin.
    if (arguments || network_.ids.countedWithout == CountedWithoutIds::loadsAndShows) count(action);
    return arguments;
}

std::optional<Arguments> Adapter::printAndCountShow(std::string_view operation, std::string_view action,
                                                    const HookIds& ids, const AdHook& hook) const {
    print("{}", operation);
    auto arguments = ids.of(hook);
    if (arguments || network_.ids.countedWithout != CountedWithoutIds::neither) count(action);
    return arguments;
}

void Adapter::count(std::string_view action) const {
    lib_ads_utils.log({.category = fmt::format("ads_{}", network_.key), .action = std::string(action)});
}

void Adapter::listen() {
    using enum Listening;
    if (network_.start.listening == throughInit || (network_.start.listening == withPluginOnly && !plugin))
        return;
    // Cancelling first keeps a single listener, so one report is not translated twice.
    pluginListener_.cancel();
    pluginListener_ = tasks.onEvent(std::string(network_.pluginEvent),
                                    [this](const Json& report) { on_adsRequest(report); });
}

void Adapter::on_adsRequest(const Json& report) {
    context.app.utils.print_r(report, network_.dumpTitle);
    // Where the event can carry other networks' reports, those whose provider differs from this
    // key are dropped, though they have been dumped above.
    if (network_.checksEventProvider && textOf(report, "provider") != network_.key) return;
    translate(report, textOf(report, "status"));
}

// An unknown type goes to `onOtherReport`, while a known type with an unknown status is ignored. A
// matching row may count an action, send an event, or both.
void Adapter::translate(const Json& report, const std::string& status) {
    const std::string type = textOf(report, "type");
    const auto statuses = network_.events.find(type);
    if (statuses == network_.events.end()) return onOtherReport(type, status);
    const auto row = statuses->second.find(status);
    if (row == statuses->second.end()) return;

    const auto& [analyticsAction, record] = row->second;
    if (!analyticsAction.empty()) count(analyticsAction);
    if (!record) return;

    // Updated before the event goes out, so a receiver that asks about readiness at once gets the
    // new answer. A preload without success clears the flag.
    if (record->name == rewarded::unit && record->action == AdEvent::Action::preload)
        rewarded_video_preloaded = record->success == true;

    // The report is copied into shared storage, so receivers may keep it after this callback
    // returns.
    AdEvent event{.name = record->name,
                  .provider = std::string(network_.key),
                  .action = record->action,
                  .success = record->success,
                  ._event = std::make_shared<const Json>(report)};
    const Json& info = member(report, "info");
    if (record->carriesInfo && !info.is_null()) event.info = toText(info);
    const Json& data = member(report, "data");
    if (record->carriesData && !data.is_null()) event.data = std::make_shared<const Json>(data);
    forward(event);
}

// Emits directly and bypasses `forward`, so an adapter's override of that does not see these
// events.
void Adapter::answer(AdEvent::Name name, AdEvent::Action action, bool success) {
    context.ad_event.emit(
        {.name = name, .provider = std::string(network_.key), .action = action, .success = success});
}

// With a plugin present, or no bridge entry, the link is built on null. Callers rely on this to
// address the bridge without testing for the plugin first.
PluginLink Adapter::bridge() const {
    const bool standsIn = !plugin && !network_.bridgeEntry.empty();
    return {standsIn ? context.tolvikLib : nullptr, presence_, network_.bridgeEntry};
}

void Adapter::dump(const std::vector<std::string>& ids, std::string_view title) const {
    context.app.utils.print_r(ids, title);
}

Argument Adapter::testDevices() const {
    if (const auto* devices = lib_ads_utils.get_test_devices()) return *devices;
    return std::nullopt;
}

}  // namespace ashvolo::adapters
