// What a plugin's report can mean. Every network has words of its own for these; its event table maps them.
#pragma once

#include <map>

#include "lib_ads/provider_lib.hpp"

namespace ashvolo::adapters {

struct Outcome {
    /// What the core is told.
    struct Record {
        AdEvent::Name name;
        AdEvent::Action action;
        std::optional<bool> success{};
        bool carriesInfo = false;  ///< The reason that the plugin gives.
        bool carriesData = false;  ///< The reward.
    };

    std::string_view analyticsAction;  ///< Empty for what is not counted.
    std::optional<Record> record{};

    constexpr Outcome countedOnly() const { return {analyticsAction}; }
};

/// The outcome of each status of one type of ad. Any other status is ignored.
using StatusTable = std::map<std::string_view, Outcome>;
/// By the plugin's word for the type of ad.
using EventTable = std::map<std::string_view, StatusTable>;

// The tables that most networks share.
/// Networks differ in their word for an interstitial that has come on screen.
StatusTable usualInterstitialStatuses(std::string_view displayedStatus = "opened");
StatusTable usualBannerStatuses();
StatusTable usualRewardedStatuses();

namespace interstitial {

inline constexpr auto unit = AdEvent::Name::interstitial_event;
inline constexpr Outcome loaded{"interstitial_loaded", {{unit, AdEvent::Action::preload, true}}};
inline constexpr Outcome noAds{"interstitial_noads", {{unit, AdEvent::Action::preload, false}}};
inline constexpr Outcome noAdsWithInfo{
    "interstitial_noads",
    {{.name = unit, .action = AdEvent::Action::preload, .success = false, .carriesInfo = true}}};
inline constexpr Outcome displayed{"interstitial_displayed", {{unit, AdEvent::Action::displayed}}};
inline constexpr Outcome closed{"interstitial_closed", {{unit, AdEvent::Action::closed}}};
/// For the core, a show that failed is over like any other.
inline constexpr Outcome error{"interstitial_error", closed.record};
inline constexpr Outcome clicked{"interstitial_clicked"};

}  // namespace interstitial

namespace banner {

inline constexpr auto unit = AdEvent::Name::banner_event;
inline constexpr Outcome loaded{"banner_loaded", {{unit, AdEvent::Action::show, true}}};
inline constexpr Outcome noAds{"banner_noads", {{unit, AdEvent::Action::show, false}}};
inline constexpr Outcome clicked{"banner_clicked"};

}  // namespace banner

namespace rewarded {

inline constexpr auto unit = AdEvent::Name::video_event;
inline constexpr Outcome loaded{"rewarded_loaded", {{unit, AdEvent::Action::preload, true}}};
inline constexpr Outcome noAds{"rewarded_noads", {{unit, AdEvent::Action::preload, false}}};
inline constexpr Outcome displayed{"rewarded_displayed", {{unit, AdEvent::Action::displayed}}};
inline constexpr Outcome finished{"rewarded_finished", {{unit, AdEvent::Action::playback_ended, true}}};
inline constexpr Outcome finishedWithData{
    "rewarded_finished",
    {{.name = unit, .action = AdEvent::Action::playback_ended, .success = true, .carriesData = true}}};
inline constexpr Outcome error{"rewarded_error", {{unit, AdEvent::Action::playback_ended, false}}};
inline constexpr Outcome aborted{"rewarded_aborted", error.record};
inline constexpr Outcome cancelled{"rewarded_cancelled", error.record};
inline constexpr Outcome closed{"rewarded_closed", {{unit, AdEvent::Action::closed}}};
inline constexpr Outcome clicked{"rewarded_clicked"};

}  // namespace rewarded

}  // namespace ashvolo::adapters
