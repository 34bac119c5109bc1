// Plugs the ad networks into the ads core, and the core into the game.
#pragma once

#include "promotion/ads_test_panel.hpp"
#include "promotion/simulated_ads.hpp"

namespace ashvolo {

class Advertising {
public:
    /// Harmless in every build: nothing is shown or asked for before the core starts itself.
    explicit Advertising(App& app);
    ~Advertising();

    /// Puts the developers' panel on the stage, above every scene.
    Handle<AdsTestPanel> test(Point position = {});

    LibAdsV2 lib_ads;
    /// Only in debug builds that simulate their ads.
    std::optional<SimulatedAds> simulated_ads;

private:
    App& app_;
};

}  // namespace ashvolo
