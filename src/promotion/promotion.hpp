// What the home screen shows on the publisher's behalf. It lives for the whole run, because the home
// screen is built anew on every visit.
#pragma once

#include "promotion/crosspromo/lib_crosspromo_v3.hpp"
#include "promotion/lib_gdpr_notice.hpp"

namespace ashvolo {

class Promotion {
public:
    Promotion(App& app, LibAdsV2& lib_ads) : lib_crosspromo_v3(app), app_(app), lib_ads_(lib_ads) {}

    /// Only the first call of a run does anything.
    void loadGdprNotice() {
        if (!lib_gdpr_notice_) lib_gdpr_notice_.emplace(app_, lib_ads_);
    }

    crosspromo::LibCrosspromoV3 lib_crosspromo_v3;

private:
    App& app_;
    LibAdsV2& lib_ads_;
    std::optional<LibGdprNotice> lib_gdpr_notice_;
};

}  // namespace ashvolo
