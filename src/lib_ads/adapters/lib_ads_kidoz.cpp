// Kidoz. Only its start carries ids. Its plugin may bring banners and a panel of its own accord.
#include "lib_ads/adapters/networks.hpp"
#include "lib_ads/adapters/panel.hpp"

namespace ashvolo::adapters {
namespace {

// Translates Kidoz reports, including those of a panel that is no ad type of the table, into
// shared outcomes. The panel outcomes are defined here and used by the panelView rows alone. The
// start is left to the base, with pid and sid as its needs. Events pass through forward, where a
// loaded banner also sets off its own show.
constexpr auto panelUnit = AdEvent::Name::panel_event;
// The preload outcomes carry a success flag, true here and false for noPanel. The displayed and
// closed ones below leave it out, as they have no result to tell.
constexpr Outcome panelLoaded{"panel_loaded", {{panelUnit, AdEvent::Action::preload, true}}};
constexpr Outcome noPanel{"panel_noads", {{panelUnit, AdEvent::Action::preload, false}}};
constexpr Outcome panelDisplayed{"panel_displayed", {{panelUnit, AdEvent::Action::displayed}}};
constexpr Outcome panelClosed{"panel_closed", {{panelUnit, AdEvent::Action::closed}}};

// The plugin says failed for what the outcomes call no ads. For rewarded videos it is the reward
// status that counts as finished; closed is kept apart, so closing a video does not by itself pass
// for finishing it.
Network network() {
    return {
        .key = "kidoz",
        .pluginEvent = "KidozEvent",
        .dumpTitle = "KIDOZ ADS EVENT:",
        .types = {AdType::interstitial, AdType::rewarded_video},
        .hearsSystemEvents = false,
        .start = {.needs = StartNeeds::pidAndSid},
        .bannerCallsMayBeMissing = true,
        .readiness = {.printsAnswerOnly = true},
        .checksEventProvider = false,
        .events =
            {
                {"interstitial",
                 {{"loaded", interstitial::loaded},
                  {"failed", interstitial::noAds},
                  {"displayed", interstitial::displayed},
                  {"closed", interstitial::closed}}},
                {"banner", {{"loaded", banner::loaded}, {"failed", banner::noAds}}},
                {"panelView",
                 {{"loaded", panelLoaded},
                  {"failed", noPanel},
                  {"displayed", panelDisplayed},
                  {"closed", panelClosed}}},
                {"rewardedVideo",
                 {{"loaded", rewarded::loaded},
                  {"failed", rewarded::noAds},
                  {"displayed", rewarded::displayed},
                  {"reward", rewarded::finished},
                  {"closed", rewarded::closed}}},
            },
    };
}

class Kidoz final : public Adapter {
public:
    explicit Kidoz(ProviderContext& context) : Adapter(context, network()) {}

private:
    // The base gets the event first, and the show is handed to tasks with no delay instead of
    // being called from within this handler. Only a banner event with success true leads to a
    // show.
    void forward(const AdEvent& event) override {
        Adapter::forward(event);
        // This plugin does not show a loaded banner by itself.
        if (event.name == banner::unit && event.success == true)
            tasks.after(0ms, [this] { show_banner({}); });
    }

    void fillPanel(Panel& panel) override {
        // Set before any group is added, so that the half-row gap is in place for all of them.
        panel.groupGap = Panel::rowHeight / 2;
        panel.init("Kidoz Init", panel.parameters.init_params);
        panel.interstitialGroup();
        panel.interstitialReadiness("Interstitial ready");
        panel.gap();
        panel.operation("Load Rewarded", &Adapter::load_rewarded_video);
        panel.operation("Show Rewarded", &Adapter::show_rewarded_video);
        // The returned answer is dropped, since the press is meant for the log: the table sets
        // printsAnswerOnly for readiness.
        panel.button("is Rewarded Ready", [this] { is_rewarded_video_ready({}); });
    }
};

}  // namespace

std::unique_ptr<Adapter> makeKidoz(ProviderContext& context) {
    return std::make_unique<Kidoz>(context);
}

}  // namespace ashvolo::adapters
