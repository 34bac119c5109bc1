// The description of one ad network: all in which it differs from the others that can be said as data.
// Where a field has a default, it is what most networks do, so a description names only how its network
// departs from them.
#pragma once

#include "lib_ads/adapters/outcomes.hpp"
#include "lib_ads/adapters/plugin_link.hpp"

namespace ashvolo::adapters {

/// The ids of a hook that a call hands to the plugin: the required ones, then the others.
struct HookIds {
    using Id = std::optional<std::string> AdHook::*;

    std::vector<Id> required{}, optional{};

    /// Nothing when the hook lacks a required id.
    std::optional<Arguments> of(const AdHook& hook) const;
};

/// The builds that load the network's plugin. Only builds that carry native plugins do, but for `all`.
enum class PluginBuilds { androidAndItunes, android, all };
/// Whether a new plugin gets its `SetDebugMode` call.
enum class DebugModeCall { always, ifOffered, never };

/// What an `init` must bring for the network to start. Without it, neither is the start counted nor the
/// plugin's `init` called.
enum class StartNeeds { nothing, pid, pidAndSid, pluginAndPid };
/// What an `init` without what the start needs does.
enum class UnmetStart {
    isFinal,         ///< The network stays unstarted for the run, but the adapter listens to its plugin.
    countsAndWaits,  ///< It counts an "init", and a later `init` may still start the network.
    waits,           ///< Nothing: a later `init` may still start the network.
};
/// When the adapter starts to listen to the plugin's runtime event.
enum class Listening {
    afterStart,
    beforeStart,     ///< So that what the network reports from inside its start is heard.
    withPluginOnly,  ///< After the start, and only where the plugin is loaded.
    throughInit,     ///< Never: the plugin's `init` is handed a listener of its own.
};

/// How an `init` starts the network, once: where it brings what the network needs, the adapter counts an
/// "init", has the plugin started and listens to it.
struct Start {
    StartNeeds needs = StartNeeds::nothing;
    UnmetStart ifUnmet = UnmetStart::isFinal;
    Listening listening = Listening::afterStart;
};

/// Which loads and shows count in analytics although the hook lacks an id that they need.
enum class CountedWithoutIds { shows, loadsAndShows, neither };

/// The ids that the loads and shows hand to the plugin. None is needed where none is named.
struct CallIds {
    HookIds load{};
    HookIds show{};  ///< Of interstitials and skippable videos.
    HookIds rewardedShow{};
    CountedWithoutIds countedWithout = CountedWithoutIds::shows;
};

/// Where `is_rewarded_video_ready` takes its answer from.
enum class ReadinessFrom {
    pluginQuestion,
    lastLoadReport,  ///< Whether the plugin's last report of a rewarded load was a success.
};

struct Readiness {
    ReadinessFrom from = ReadinessFrom::pluginQuestion;
    std::string_view question = "is_video_loaded";
    HookIds ids{};  ///< That the question carries.
    /// The debug log holds only the answer, not the operation's name before it.
    bool printsAnswerOnly = false;
};

struct Network {
    std::string_view key;
    std::string_view pluginEvent{};  ///< The runtime event through which the plugin reports.
    std::string_view dumpTitle;      ///< Of a plugin event in the debug log.

    // How the plugin is reached.
    std::string pluginName = "plugin.tolvik.lib_ads." + std::string(key);
    PluginBuilds pluginBuilds = PluginBuilds::androidAndItunes;
    /// Of `tolvikLib`, where the bridge can stand in for the plugin; empty where it cannot.
    std::string_view bridgeEntry{};
    DebugModeCall debugMode = DebugModeCall::always;

    // What the core is offered.
    std::set<AdType> types;
    bool destroysBanners = false;  ///< Otherwise the core only hides them.
    bool hearsSystemEvents = true;

    Start start{};
    CallIds ids{};
    bool bannerLoadTakesSize = false;
    /// Each banner call is made only where the plugin offers it: not every version has them.
    bool bannerCallsMayBeMissing = false;
    /// The first word of a skippable video's analytics actions.
    std::string_view skippableCountsAs = "video";
    Readiness readiness{};

    /// Otherwise a report that names another provider is taken too.
    bool checksEventProvider = true;
    EventTable events;
};

}  // namespace ashvolo::adapters
