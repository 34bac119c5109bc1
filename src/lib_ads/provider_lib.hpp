// The contract between the ads core and an ad network. The core calls a provider's operations with records
// from the ad settings, and learns every outcome from the events that the provider sends back.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "lib_ads/lib_ads_utils.hpp"
#include "platform/signal.hpp"

namespace ashvolo {

class App;

/// An "interstitial_video" is a skippable video that the interstitial unit serves.
enum class AdType { interstitial, interstitial_video, banner, rewarded_video, panel, unknown };

std::string_view nameOf(AdType type);
AdType adTypeNamed(std::string_view name);

/// How often one placement may show a rewarded video.
struct ViewLimits {
    std::optional<double> shows_per_day{}, shows_per_hour{};
};

/// One entry of the waterfall: one network for one unit.
struct AdHook {
    std::string p{};                      ///< The provider key.
    std::optional<std::string> p_orig{};  ///< The key in the settings, where it was remapped.
    /// What each id means is up to the network.
    std::optional<std::string> pid{}, sid{}, tid{};
    AdType ty = AdType::unknown;
    double pr = 0;                     ///< The waterfall takes the lowest first.
    double cap = 1;                    ///< Shows in one cycle.
    std::optional<std::string> mid{};  ///< The hooks of one group share their count of shows.
    bool s = false;                    ///< It may show at the first chance of a run.
    bool fpe = false;                  ///< It is not loaded right after a show by its own provider.

    // From the entry's "par".
    std::optional<std::string> yAlign{};  ///< "top" or "bottom".
    std::optional<std::string> banner_size{}, size{};
    std::optional<double> banner_width{}, banner_height{};
    std::optional<std::string> url_params{};
    std::map<std::string, ViewLimits> limits{};  ///< By placement.

    // Kept by the core.
    int displayed = 0;                       ///< Shows in this cycle.
    bool success = false;                    ///< The last answer to a load.
    std::optional<std::int64_t> last_try{};  ///< When that answer came.
};

struct InitParams {
    std::optional<std::string> pid{}, sid{}, tid{};
    /// In place of `sid` for AdColony and Vungle: that of every hook, in the order of the settings.
    std::optional<std::vector<std::string>> sids{};
    std::set<AdType> types{};  ///< Appodeal only: the types of its hooks.
    std::optional<bool> restrict_device_id{};
};

struct AdEvent {
    /// The core does not hear "native_ad_event".
    enum class Name { interstitial_event, banner_event, video_event, panel_event, native_ad_event };
    enum class Action { preload, show, displayed, closed, playback_ended, clicked, is_loaded };

    Name name = Name::interstitial_event;
    std::string provider{};
    Action action = Action::preload;
    std::optional<bool> success{};
    std::optional<std::string> info{};     ///< Why a load failed.
    std::shared_ptr<const Json> _event{};  ///< The network's own event.
    std::shared_ptr<const Json> data{};    ///< The reward, where the network names one.
};

/// The ids that a network's developer panel plays with.
struct AdTestParameters {
    InitParams init_params{};
    std::optional<AdHook> interstitial_params{}, interstitial_params_2{};
    std::optional<AdHook> rewarded_video_params{}, rewarded_video_params_2{};
    std::optional<AdHook> video_params{}, banner_params{}, native_ad_params{};
};

/// What all providers share. It outlives them.
struct ProviderContext {
    explicit ProviderContext(App& app) : app(app), lib_ads_utils(app) {}

    App& app;
    LibAdsUtils lib_ads_utils;
    /// The only way back to the core. An answer may be sent from inside the call that asked for it.
    Signal<void(const AdEvent&)> ad_event;
    /// Our platform bridge, once an adapter has loaded it.
    Plugin* tolvikLib = nullptr;
    /// By provider key, for this build's store. Empty until a developer fills it.
    std::map<std::string, AdTestParameters> lib_ads_settings_test;
};

/// One ad network. It is made when the settings first name it and lives for the rest of the run.
class ProviderLib {
public:
    enum class Operation {
        init,
        load_interstitial,
        show_interstitial,
        load_video,
        show_video,
        load_rewarded_video,
        show_rewarded_video,
        is_rewarded_video_ready,
        load_banner,
        hide_banner,
        destroy_banner,
        load_panel,
        show_panel,
        hide_panel,
        onSystemEvent,
    };

    virtual ~ProviderLib() = default;

    /// Every operation is optional, and the core calls only those that are offered.
    virtual bool offers(Operation operation) const = 0;

    /// Called again whenever the core starts afresh; a provider acts on the first call.
    virtual void init(const InitParams&) {}

    // A load is answered with "preload"; a show with "displayed", then "closed".
    virtual void load_interstitial(const AdHook&) {}
    virtual void show_interstitial(const AdHook&) {}
    virtual void load_video(const AdHook&) {}
    virtual void show_video(const AdHook&) {}

    // As above, and "playback_ended" tells whether the video was watched to its end.
    virtual void load_rewarded_video(const AdHook&) {}
    virtual void show_rewarded_video(const AdHook&) {}
    virtual bool is_rewarded_video_ready(const AdHook&) { return false; }

    /// Shows the banner as soon as it has loaded, and answers with "show".
    virtual void load_banner(const AdHook&) {}
    virtual void hide_banner(const AdHook&) {}
    virtual void destroy_banner(const AdHook&) {}

    virtual void load_panel(const AdHook&) {}
    virtual void show_panel(const AdHook&) {}
    virtual void hide_panel(const AdHook&) {}

    virtual void onSystemEvent(SystemEvent) {}
};

/// Makes the provider of a key, or answers null.
using ProviderFactory = std::function<std::unique_ptr<ProviderLib>(const std::string& key, ProviderContext&)>;

}  // namespace ashvolo
