// What the ads core remembers from one run to the next, in "lib_ads_data.json". Times are seconds since
// the epoch.
#pragma once

#include "lib_ads/provider_lib.hpp"

namespace ashvolo {

class AdData {
public:
    explicit AdData(App& app) : app_(app) {}

    /// Whatever is damaged counts as absent. A missing file is written at once.
    void load_data_file();
    void save() const;

    void noteView(const std::string& placement);
    /// Whether the placement may show one more rewarded video. Forgets its views of more than a day ago.
    bool isWithin(const ViewLimits& limits, const std::string& placement);

    std::optional<std::int64_t> last_update;   ///< When the settings server last answered.
    std::optional<std::int64_t> last_suspend;  ///< When a full-screen ad was last allowed.
    /// By placement: when it showed its rewarded videos.
    std::map<std::string, std::vector<std::int64_t>> views;

private:
    App& app_;
};

}  // namespace ashvolo
