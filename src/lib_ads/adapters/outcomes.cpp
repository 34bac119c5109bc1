/*
 * Builds the status tables that several networks put into their event tables. Each call returns a
 * new table.
 */
#include "lib_ads/adapters/outcomes.hpp"

namespace ashvolo::adapters {

// The keys are views, so the text behind displayedStatus must outlive the table, as a literal
// does.
StatusTable usualInterstitialStatuses(std::string_view displayedStatus) {
    return {
        {"loaded", interstitial::loaded},           {"noads", interstitial::noAdsWithInfo},
        {displayedStatus, interstitial::displayed}, {"closed", interstitial::closed},
        {"clicked", interstitial::clicked},
    };
}

StatusTable usualBannerStatuses() {
    return {{"loaded", banner::loaded}, {"noads", banner::noAds}, {"clicked", banner::clicked}};
}

// Only "show_video_finished" reports a successful playback; an error and an abort both report a
// failed one and differ just in analytics.
StatusTable usualRewardedStatuses() {
    return {
        {"loaded", rewarded::loaded},
        {"noads", rewarded::noAds},
        {"show_video_started", rewarded::displayed},
        {"show_video_finished", rewarded::finished},
        {"show_video_error", rewarded::error},
        {"show_video_aborted", rewarded::aborted},
        {"clicked", rewarded::clicked},
    };
}

}  // namespace ashvolo::adapters
