// Sets single settings from JSON, for the simulator and the tests.
#include <fmt/format.h>

#include <limits>

#include "core/settings.hpp"
#include "platform/json.hpp"

namespace ashvolo {
namespace {

// Each read() answers whether the value fits the setting.

template <class T>
bool assign(T& setting, const std::optional<T>& value) {
    // Without a value the setting keeps what it had, so a refused override changes nothing.
    if (value) setting = *value;
    return value.has_value();
}

bool read(const Json& value, bool& setting) {
    return assign(setting, asBool(value));
}

bool read(const Json& value, double& setting) {
    return assign(setting, asNumber(value));
}

bool read(const Json& value, std::string& setting) {
    return assign(setting, asString(value));
}

// A number beyond the range is refused, not clamped as in the session's reader. The test on the
// absolute value makes the limits symmetric: 2147483647 and -2147483647 are the outermost values
// that fit.
bool read(const Json& value, int& setting) {
    const auto number = asInteger(value);
    if (!number || std::abs(*number) > std::numeric_limits<int>::max()) return false;
    setting = static_cast<int>(*number);
    return true;
}

// The JSON number counts seconds and may have a fraction: 0.5 is half a second.
bool read(const Json& value, Seconds& setting) {
    const auto number = asNumber(value);
    if (number) setting = Seconds(*number);
    return number.has_value();
}

// An unknown name does not come back as false: storeNamed() throws its own std::invalid_argument,
// which passes through overrideSetting() with the store's message instead of the setting's. Only a
// value that yields no string returns false.
bool read(const Json& value, Store& setting) {
    const auto name = asString(value);
    if (name) setting = storeNamed(*name);
    return name.has_value();
}

/// `names` are in the order of the enum.
template <class Enum>
bool readEnum(const Json& value, Enum& setting, std::initializer_list<std::string_view> names) {
    // The position found becomes the enum value: "appodeal" is at index 2 and gives
    // AdsProviderMode::appodeal. Reordering the enum without the list would silently select
    // another value. A value that yields no string fails in the same way as an unknown name.
    const auto found = std::ranges::find(names, asString(value).value_or(""));
    if (found == names.end()) return false;
    setting = static_cast<Enum>(found - names.begin());
    return true;
}

bool read(const Json& value, Orientation& setting) {
    return readEnum(value, setting, {"landscape", "portrait"});
}

bool read(const Json& value, AdsProviderMode& setting) {
    return readEnum(value, setting, {"config", "fyber", "appodeal"});
}

// The new list replaces the old one completely; rows are not merged. It is built aside and moved
// in at the end, so one bad row leaves the present notifications untouched.
bool read(const Json& value, std::vector<Notification>& setting) {
    if (!value.is_array()) return false;
    std::vector<Notification> records;
    for (const Json& row : value) {
        Notification& record = records.emplace_back();
        if (!read(member(row, "alert"), record.alert)) return false;
        // The results for the badge and the category are ignored on purpose of the format: only
        // the alert decides whether a row is accepted.
        read(member(row, "badge"), record.badge);
        read(member(row, "category"), record.category);
        for (const auto& [name, text] : member(row, "custom").items())
            record.custom.emplace_back(name, toText(text));
    }
    setting = std::move(records);
    return true;
}

// Adds null to what the plain type accepts, then leaves the rest to the overload for T. That
// overload must be declared above this template, because ordinary name lookup here does not find
// functions that come later.
template <class T>
bool read(const Json& value, std::optional<T>& setting) {
    if (value.is_null()) {
        setting.reset();
        return true;
    }
    // Read into a local first, so that a value that does not fit neither fills an absent setting
    // nor alters a present one.
    T present{};
    if (!read(value, present)) return false;
    setting = present;
    return true;
}

// The member pointer is a template argument, so each field gets a function of its own with one
// common signature. That lets a single table hold fields of different types, while the field's
// type picks the read() overload.
template <auto setting>
bool readInto(const Json& value, Settings& settings) {
    return read(value, settings.*setting);
}

struct Key {
    std::string_view name;
    bool (*read)(const Json& value, Settings& settings);
};

// clang-format off
#define KEY(name) Key{#name, readInto<&Settings::name>}
// The macro makes the key's text and the member pointer from the same word, so the two cannot
// drift apart. The search goes by name, so the order is free. A field whose type has no read()
// overload does not compile here.
constexpr std::array keys{
    KEY(design_game_width),
    KEY(design_game_height),
    KEY(app_version),
    KEY(targetPlatform),
    KEY(enterpriseBuild),
    KEY(debug),
    KEY(premium_version),
    KEY(full_version),
    KEY(appName),
    KEY(appLongName),
    KEY(sku),
    KEY(more_games_app_id),
    KEY(orientation),
    KEY(session_data_file),
    KEY(parental_gate),
    KEY(use_device_language),
    KEY(default_language),
    KEY(lib_system_ui_min_api),
    KEY(game_services_enabled),
    KEY(debug_osd),
    KEY(fast_forward),
    KEY(push_notifications),
    KEY(notifications),
    KEY(showAds),
    KEY(ads_free),
    KEY(ads_provider_mode),
    KEY(ads_offset),
    KEY(banners_disabled),
    KEY(force_show_rewarded),
    KEY(child_directed),
    KEY(dff),
    KEY(coppa),
    KEY(show_ad_loading_screen),
    KEY(ads_test_mode),
    KEY(force_simulated_ads),
    KEY(simulateAds),
    KEY(nativeutils_disabled),
    KEY(lib_ads_logging_disabled),
    KEY(change_scene_max_counter),
    KEY(preload_time_banner),
    KEY(preload_time_interstitial),
    KEY(preload_time_video),
    KEY(preload_time_panel),
    KEY(gdpr_request),
    KEY(gdpr_consent),
    KEY(inmobi_account_id),
    KEY(mobvista_app_key),
    KEY(ads_test_pid),
    KEY(ads_test_sid),
    KEY(ads_test_tid),
    KEY(appodeal_test_app_key),
    KEY(avocarrot_test_banner_id),
    KEY(avocarrot_test_interstitial_id),
    KEY(avocarrot_test_rewarded_id),
    KEY(fyber_test_app_id),
    KEY(fyber_test_security_token),
    KEY(startapp_test_app_id),
    KEY(hide_crosspromo),
    KEY(hide_gdpr_notice),
    KEY(hide_privacy_button),
    KEY(more_tolvik_games),
    KEY(google_analytics),
    KEY(google_firebase),
    KEY(gaId),
    KEY(gameanalytics_game_key),
    KEY(gameanalytics_secret_key),
    KEY(ios_use_vendor_identifier_for_gameanalytics),
    KEY(rateDialog),
    KEY(rate_after_days),
    KEY(rate_after_first_run),
    KEY(rate_dialog_title),
    KEY(rate_dialog_message),
    KEY(network_mode),
    KEY(disable_remote_config),
    KEY(remote_config_host),
    KEY(remote_config_local_host),
    KEY(ad_settings_host),
    KEY(house_ads_host),
    KEY(gdpr_notice_host),
    KEY(appURL),
    KEY(privacyURL),
    KEY(AndroidURL),
    KEY(IOSURL),
    KEY(AmazonURL),
    KEY(shortAndroidURL),
    KEY(shortIOSURL),
    KEY(shortAmazonURL),
    KEY(BuyURL),
    KEY(shortURL),
    KEY(ReviewURL),
};
#undef KEY
// clang-format on

}  // namespace

// Sets just the one field and derives nothing from it. Changing targetPlatform to "amazon" on a
// play build, for instance, leaves showAds true and the review link on the play page. The text
// must be JSON, so a string value carries its own quotes.
void overrideSetting(Settings& settings, std::string_view key, std::string_view jsonText) {
    const auto found = std::ranges::find(keys, key, &Key::name);
    if (found == keys.end()) throw std::invalid_argument(fmt::format("unknown setting: {}", key));
    const auto value = parseJson(jsonText);
    // The message leaves the value out, since some settings are secrets.
    if (!value || !found->read(*value, settings))
        throw std::invalid_argument(fmt::format("bad JSON value for the setting {}", key));
}

}  // namespace ashvolo
