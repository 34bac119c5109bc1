// Where the ad settings come from: the server, its last valid answer in "lib_ads_settings.json", or else
// the built-in default.
#pragma once

#include "lib_ads/ad_data.hpp"
#include "lib_ads/ad_settings.hpp"

namespace ashvolo {

struct Response;

class AdSettingsSource : private Owner {
public:
    AdSettingsSource(App& app, AdData& data, const Logger& print);

    void load_settings();
    bool should_update_settings() const;
    /// Takes the place of a download under way. `onDone` runs whatever the outcome.
    void get_remote_settings(Callback onDone);
    void cancelDownload() { download_.cancel(); }

    const AdSettings& current() const { return settings_; }

    // For developers.
    std::optional<std::string> download_settings_url;
    bool get_remote_settings_disabled = false;

private:
    void on_settings_response(const Response& response);

    App& app_;
    AdData& data_;
    const Logger& print_;
    AdSettings settings_;
    Request download_;
};

}  // namespace ashvolo
