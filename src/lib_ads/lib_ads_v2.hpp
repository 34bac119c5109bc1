// The ads core, which the game reaches as `app.lib_ads`. It starts itself five seconds after it is made,
// fetches the ad settings, starts the networks that they name and keeps an ad of each unit loaded.
#pragma once

#include "core/app.hpp"
#include "lib_ads/provider_lib.hpp"

namespace ashvolo {

enum class AdUnit { interstitial, video, banner, panel };

class LibAdsV2 : public Interstitials, private Owner {
public:
    LibAdsV2(App& app, ProviderFactory makeProvider);
    ~LibAdsV2() override;

    void init();
    /// Stops advertising for the rest of the run.
    void remove_ads();
    bool ad_unit_enabled(AdUnit unit) const;

    bool show_interstitial(const std::string& placement, bool force = false,
                           bool disablePanel = false) override;
    bool is_interstitial_available() const;
    bool change_scene(const std::string& placement);

    void show_video(const std::optional<std::string>& placement = {});
    bool is_video_ready(const std::optional<std::string>& placement = {}, bool checkOnly = false);

    /// False when refused. With `keepState` a banner that the game has hidden stays hidden.
    bool show_banner(bool next = false, bool keepState = false);
    void hide_banner(bool destroy = false, bool keepState = false);
    bool show_panel(bool hide = false, bool keepState = false);
    void hide_panel(bool keepState = false);

    ProviderContext context;
    bool keep_banner_hidden = false;
};

}  // namespace ashvolo
