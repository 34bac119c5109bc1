// A fake ad network for debug builds in the simulator, where no network's plugin exists. It answers every
// load after two seconds and shows a placeholder, so that the whole waterfall can be tried at a desk.
#pragma once

#include "lib_ads/lib_ads_v2.hpp"

namespace ashvolo {

class SimulatedAds : private Owner {
public:
    /// `makeRealProvider` makes the providers that need no plugin, and so stay real.
    SimulatedAds(LibAdsV2& lib_ads, ProviderFactory makeRealProvider);

    std::unique_ptr<ProviderLib> get_lib_ads_simulated_plugin(const std::string& provider);

    /// A developer's switch that makes a rewarded video always available, whatever the ad settings say.
    /// It needs a debug build and, unless forced, the simulator. Answers whether it was allowed.
    bool load_simulated_ads(bool force = false, bool enable = true);

private:
    class Adapter;

    void preload(AdType type, const std::string& provider = {});
    void show(AdType type, const std::optional<std::string>& provider);
    void finish(AdType type, bool success);
    void send(AdType type, AdEvent event);
    bool isPatched() const { return lib_ads_.videoStandIn.has_value(); }

    LibAdsV2& lib_ads_;
    App& app_;
    ProviderFactory makeRealProvider_;
    Logger print_;
    /// The types that have loaded and were not shown since; all fake adapters share them.
    std::set<AdType> ready_;
};

}  // namespace ashvolo
