// The description of one ad network: all in which it differs from the others that can be said as data.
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
/// Which loads and shows count in analytics although the hook lacks an id that they need.
enum class CountedWithoutIds { shows, loadsAndShows, nothing };

struct Network {
    std::string_view key;
    std::string_view pluginEvent{};  ///< The runtime event through which the plugin reports.
    std::string_view dumpTitle;      ///< Of a plugin event in the debug log.

    std::string pluginName = "plugin.tolvik.lib_ads." + std::string(key);
    PluginBuilds pluginBuilds = PluginBuilds::androidAndItunes;
    std::string_view bridgeEntry{};  ///< Of `tolvikLib`, where the bridge can stand in for the plugin.
    DebugModeCall debugMode = DebugModeCall::always;

    std::set<AdType> types;
    bool destroysBanners = false;  ///< Otherwise the core only hides them.
    bool hearsSystemEvents = true;

    HookIds loadIds{};
    HookIds showIds{};  ///< For interstitials and skippable videos.
    HookIds rewardedShowIds{};
    HookIds readinessIds{};
    CountedWithoutIds countedWithoutIds = CountedWithoutIds::shows;

    bool takesBannerSize = false;
    bool mayLackBannerCalls = false;  ///< Not every version of the plugin has them.
    /// The first word of a skippable video's analytics actions.
    std::string_view skippableCountsAs = "video";
    /// What the plugin is asked about a rewarded video. Without it, its last report is believed.
    std::optional<std::string_view> readinessQuestion = "is_video_loaded";
    bool logsReadinessQuestion = true;  ///< The answer is always logged.

    bool checksEventProvider = true;
    EventTable events;
};

}  // namespace ashvolo::adapters
