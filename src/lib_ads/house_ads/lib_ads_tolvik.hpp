// Our own ad network, "tolvik". The ads core drives it like any other; it serves interstitials only.
#pragma once

#include "lib_ads/house_ads/creative_loader.hpp"
#include "lib_ads/provider_lib.hpp"

namespace ashvolo::house_ads {

class LibAdsTolvik final : public ProviderLib {
public:
    static constexpr const char* key = "tolvik";

    explicit LibAdsTolvik(ProviderContext& context);

    bool offers(Operation operation) const override;
    /// Can be tried again after it has failed.
    void init(const InitParams& init_params) override;
    /// The first hook's `pid` is the app id for the rest of the run.
    void load_interstitial(const AdHook& hook) override;
    void show_interstitial(const AdHook& hook) override;
    /// Also answers with an "is_loaded" event.
    bool is_interstitial_loaded();
    void onSystemEvent(SystemEvent event) override;

private:
    /// Answers what went wrong.
    std::optional<std::string> prepareCache() const;
    void on_adsRequest(const TolvikAdsEvent& event);
    void send(AdEvent event);
    void log(const std::string& action) const;

    ProviderContext& context_;
    Logger print_;
    AdServer server_;
    bool initialized_ = false;
    std::optional<CreativeLoader> interstitial_;
};

}  // namespace ashvolo::house_ads
