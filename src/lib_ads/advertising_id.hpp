// Settles the device's advertising id before the ads start: the stored one, else the one that our native
// utility plugin fetches, else a random one.
#pragma once

#include "lib_ads/provider_lib.hpp"

namespace ashvolo {

class AdvertisingId : private Owner {
public:
    /// Loads the plugin in the builds that carry it.
    explicit AdvertisingId(ProviderContext& context);

    /// `onSettled` runs at once or within ten seconds, with an id or without.
    void settle(Callback onSettled);
    void cancel() { check_adid_timer_.cancel(); }

private:
    /// Answers whether the waiting is over.
    bool poll(bool isLastTime);

    LibAdsUtils& utils_;
    Plugin* nativeUtils_ = nullptr;
    Timer check_adid_timer_;
};

}  // namespace ashvolo
