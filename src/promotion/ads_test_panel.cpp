/*
 * Stacks the buttons from top to bottom, each calling straight into the shared LibAdsV2, which
 * must outlive the panel. The constructor adds them group by group, and nextY_ carries the place
 * of the next one from call to call. Two labels change later: one is rebuilt when its own button
 * flips the flag it shows, the other follows the rewarded video events.
 */
#include "promotion/ads_test_panel.hpp"

namespace ashvolo {
namespace {

constexpr double buttonPitch = 25, groupGap = 10;
constexpr const char* interstitialPlacement = "change_scene";
constexpr const char* videoPlacement = "hookname_1";

std::string videoLabel(bool isReady) {
    return isReady ? "Show video" : "Video not available";
}

}  // namespace

AdsTestPanel::AdsTestPanel(LibAdsV2& lib_ads, Point position)
    : Group(lib_ads.context.app.engine), lib_ads_(lib_ads) {
    moveTo(position);
    addButton("Init", [this] { lib_ads_.init(); });
    addInterstitialButtons();
    addBannerButtons();
    addPanelButtons();
    addVideoButtons();
    addToolButtons();
    // Connected after addVideoButtons, because onVideoEvent writes to videoButton_, which is set
    // there.
    lib_ads_.rewarded_video_event.connect(*this,
                                          [this](const RewardedVideoEvent& event) { onVideoEvent(event); });
}

void AdsTestPanel::addInterstitialButtons() {
    startGroup();
    addButton("Preload interstitial", [this] { lib_ads_.preload_interstitial(); });
    addButton("Show interstitial", [this] { lib_ads_.show_interstitial(interstitialPlacement); });
    addButton("Interstitial BAD HOOK", [this] { lib_ads_.show_interstitial("i_am_a_bad_hook_name"); });
}

void AdsTestPanel::addBannerButtons() {
    startGroup();
    addButton("Show banner", [this] { lib_ads_.show_banner(); });
    addButton("Hide banner", [this] { lib_ads_.hide_banner(); });
    addButton("Show NEXT banner", [this] { lib_ads_.show_banner(/*next=*/true); });
    keepHiddenButton_ = addButton(keepHiddenLabel(), [this] {
        // The flag flips first, since keepHiddenLabel reads it: in the other order the button
        // would show the old value.
        lib_ads_.keep_banner_hidden = !lib_ads_.keep_banner_hidden;
        keepHiddenButton_->setLabel(keepHiddenLabel());
    });
    addButton("Tolvik banner", [this] { lib_ads_.print("there is no Tolvik banner"); });
}

void AdsTestPanel::addPanelButtons() {
    startGroup();
    addButton("Show Panel", [this] { lib_ads_.show_panel(); });
    addButton("Hide Panel", [this] { lib_ads_.hide_panel(); });
}

void AdsTestPanel::addVideoButtons() {
    startGroup();
    addButton("Load video", [this] { lib_ads_.preload_video(); });
    videoButton_ = addButton(videoLabel(false), [this] {
        // Asks again at the tap, because the label only tells how things stood at the last event.
        if (lib_ads_.check_is_video_ready(videoPlacement)) lib_ads_.show_video();
    });
    addButton("Is video ready",
              [this] { lib_ads_.print("VIDEO READY: {}", lib_ads_.check_is_video_ready(videoPlacement)); });
}

void AdsTestPanel::addToolButtons() {
    startGroup();
    addButton("Change scene", [this] { lib_ads_.change_scene(interstitialPlacement); });
    addButton("Reset times", [this] { lib_ads_.resetTimes(); });
    addButton("Remove ads", [this] { lib_ads_.remove_ads(); });
    addButton("Print roadmap", [this] { lib_ads_.printRoadMaps(); });
    startGroup();
    addButton("Download settings", [this] { lib_ads_.get_remote_settings(); });
    startGroup();
    addButton("Loading screen", [this] { lib_ads_.show_ad_loading_screen(true); });
}

// Places the button at nextY_ and moves that on by one pitch, so the order of calls is the order
// on screen. Init lies at 0; the next group opens at 25 + 10 = 35 and goes on at 60 and 85.
Handle<Button> AdsTestPanel::addButton(std::string label, Callback onRelease) {
    const auto button =
        add<Button>(ButtonStyle{.label = std::move(label), .fontSize = 12}, std::move(onRelease));
    button->y = nextY_;
    nextY_ += buttonPitch;
    return button;
}

void AdsTestPanel::startGroup() {
    nextY_ += groupGap;
}

std::string AdsTestPanel::keepHiddenLabel() const {
    return fmt::format("Keep banner hidden {}", lib_ads_.keep_banner_hidden);
}

void AdsTestPanel::onVideoEvent(const RewardedVideoEvent& event) {
    // A preload event changes the label alone. Any other action is answered with an alert, and its
    // success tells of that showing, not of the next video, so the label then asks the library
    // afresh.
    if (event.action == AdEvent::Action::preload) return videoButton_->setLabel(videoLabel(event.success));
    engine.alerts.show(*this, event.success ? Alert{"Thanks", "Thanks for watching.", {"No Problem"}}
                                            : Alert{"Huh", "No prize for you", {"Some other time"}});
    videoButton_->setLabel(videoLabel(lib_ads_.is_video_ready(videoPlacement)));
}

}  // namespace ashvolo
