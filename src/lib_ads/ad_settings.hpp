// The ad settings: which networks serve which unit, in what order and how often. The document comes from
// a server, and this is the one place that reads it.
#pragma once

#include "lib_ads/provider_lib.hpp"

namespace ashvolo {

struct AdSettings {
    struct Entry {
        AdHook hook{};     ///< With its provider key remapped and its "par" merged in.
        InitParams ids{};  ///< The entry's own three ids, which "par" does not add to.
        std::string ty{};  ///< As the entry writes it, which may be a type that this build does not know.
    };

    /// The document is for this game, and has a sound list for this store.
    bool isValid = false;
    bool eu = false;
    double uh = 0;                 ///< Hours between two downloads.
    std::set<std::string> h{};     ///< The placements that may show interstitials.
    std::optional<Seconds> tba{};  ///< The least time between two full-screen ads.
    std::string version = "0";
    std::vector<Entry> entries{};  ///< This store's, in the document's order.
};

/// Takes a document of any shape.
AdSettings readAdSettings(const Json& document, const Settings& build);

}  // namespace ashvolo
