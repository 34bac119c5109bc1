// The build settings: everything that differs between the builds for the different stores.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/device.hpp"
#include "platform/host.hpp"

namespace ashvolo {

/// "sorvanti" is a distributor's premium build.
enum class Store { amazon, play, itunes, windows, huawei, sorvanti };
enum class Orientation { landscape, portrait };
/// Which ad networks the ads core may load.
enum class AdsProviderMode { config, fyber, appodeal };

std::string_view nameOf(Store store);
std::string_view nameOf(Orientation orientation);
/// Throws std::invalid_argument for a name that is no store's.
Store storeNamed(std::string_view name);

inline bool isAndroidStore(Store store) {
    return store == Store::play || store == Store::amazon || store == Store::huawei;
}

using Seconds = std::chrono::duration<double>;

/// The values here are those that every build starts from. A new key also gets a line in the table of
/// settings_override.cpp.
struct Settings {
    // Identity.
    double design_game_width = 360;   ///< The short side of the design area.
    double design_game_height = 704;  ///< Its long side.
    std::string app_version = "1.27";
    Store targetPlatform = Store::sorvanti;
    bool enterpriseBuild = true;  ///< The build carries the native plugins.
    bool debug = false;
    bool premium_version = false;
    bool full_version = false;
    std::string appName = "Ashvolo";
    std::string appLongName = "Ashvolo";
    std::string sku = "invalid.tolvik.ashvolo";
    std::string more_games_app_id = "ashvolo";  ///< The game's key on the maker's servers.

    // Features.
    Orientation orientation = Orientation::landscape;
    std::string session_data_file = "session.dat";
    bool parental_gate = false;
    bool use_device_language = false;
    std::optional<int> default_language{};
    int lib_system_ui_min_api = 19;
    bool game_services_enabled = false;
    bool debug_osd = false;
    bool fast_forward = false;
    bool push_notifications = true;
    std::vector<Notification> notifications{};

    // Advertising.
    bool showAds = false;
    bool ads_free = true;
    std::optional<AdsProviderMode> ads_provider_mode{};
    std::optional<double> ads_offset{};
    bool banners_disabled = false;
    bool force_show_rewarded = false;
    bool child_directed = true;
    bool dff = false;
    bool coppa = false;
    bool show_ad_loading_screen = false;
    bool ads_test_mode = false;
    bool force_simulated_ads = false;
    bool simulateAds = false;
    bool nativeutils_disabled = false;
    bool lib_ads_logging_disabled = false;
    std::optional<int> change_scene_max_counter{};
    std::optional<Seconds> preload_time_banner{}, preload_time_interstitial{};
    std::optional<Seconds> preload_time_video{}, preload_time_panel{};
    std::optional<bool> gdpr_request{}, gdpr_consent{};

    // Accounts with the ad networks. A store build supplies the real ones.
    std::string inmobi_account_id = "00000000000000000000000000000001";
    std::string mobvista_app_key = "00000000000000000000000000000002";  ///< A secret: never log it.

    // The ids with which the networks' developer panels play.
    std::string ads_test_pid = "test-pid", ads_test_sid = "test-sid", ads_test_tid = "test-tid";
    std::string appodeal_test_app_key = "000000000000000000000000000000000000000000000003";
    std::string avocarrot_test_banner_id = "00000000-0000-0000-0000-000000000004";
    std::string avocarrot_test_interstitial_id = "00000000-0000-0000-0000-000000000005";
    std::string avocarrot_test_rewarded_id = "00000000-0000-0000-0000-000000000006";
    std::string fyber_test_app_id = "00007";
    std::string fyber_test_security_token = "00000000000000000000000000000008";
    std::string startapp_test_app_id = "000000009";

    // Promotion.
    bool hide_crosspromo = false;
    bool hide_gdpr_notice = false;
    bool hide_privacy_button = false;
    std::optional<bool> more_tolvik_games{};

    // Analytics.
    bool google_analytics = false;
    bool google_firebase = false;
    std::string gaId{};
    std::string gameanalytics_game_key{}, gameanalytics_secret_key{};
    bool ios_use_vendor_identifier_for_gameanalytics = false;

    // The rate dialog.
    bool rateDialog = false;
    double rate_after_days = 1;
    std::optional<Seconds> rate_after_first_run = 600s;
    std::string rate_dialog_title{}, rate_dialog_message{};

    // Servers and links.
    std::string network_mode = "https://";  ///< The scheme of every request.
    bool disable_remote_config = false;
    std::string remote_config_host = "config.tolvik.invalid";
    std::string remote_config_local_host = "devbox.tolvik.invalid";
    std::string ad_settings_host = "apps.tolvik.invalid";  ///< It serves the cross-promotion too.
    std::string house_ads_host = "ads.tolvik.invalid";
    std::string gdpr_notice_host = "privacy.tolvik.invalid";
    std::string appURL = "https://www.tolvik.invalid";
    std::string privacyURL = "https://www.tolvik.invalid/privacy";
    std::string AndroidURL{}, IOSURL{}, AmazonURL{};
    std::string shortAndroidURL{}, shortIOSURL{}, shortAmazonURL{};
    std::string BuyURL{}, shortURL{};
    std::optional<std::string> ReviewURL{};
};

/// The settings of one store's build on one device.
Settings buildSettings(Store store, bool debug, const Device& device);

/// Sets one key from JSON text; null clears a key that may be absent. Throws std::invalid_argument for an
/// unknown key or a value that does not fit it.
void overrideSetting(Settings& settings, std::string_view key, std::string_view jsonText);

}  // namespace ashvolo
