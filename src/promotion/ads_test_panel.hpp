// A column of buttons with which a developer drives the ads core by hand.
// It is taller than a landscape screen: scale it, or place it so that the buttons you need show.
#pragma once

#include "lib_ads/lib_ads_v2.hpp"
#include "platform/display/widgets.hpp"

namespace ashvolo {

class AdsTestPanel : public Group {
public:
    /// `position` is the centre of the first button.
    explicit AdsTestPanel(LibAdsV2& lib_ads, Point position = {});

private:
    void addInterstitialButtons();
    void addBannerButtons();
    void addPanelButtons();
    void addVideoButtons();
    void addToolButtons();
    Handle<Button> addButton(std::string label, Callback onRelease);
    void startGroup();
    std::string keepHiddenLabel() const;
    void onVideoEvent(const RewardedVideoEvent& event);

    LibAdsV2& lib_ads_;
    double nextY_ = 0;
    Handle<Button> keepHiddenButton_, videoButton_;
};

}  // namespace ashvolo
