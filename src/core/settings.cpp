/*
 * Builds the settings of one store's build by starting from the defaults in the struct and letting
 * a chain of setters write over them. Each setter reads the store, and some also read what an
 * earlier one wrote, so their order matters. The distributor's build takes the same path and then
 * has a last step replace many of the results. The store names are one table that serves both
 * directions, from enum to text and back.
 */
#include "core/settings.hpp"

#include <stdexcept>

#include "languages/language_table.hpp"

namespace ashvolo {
namespace {

/// In the order of the enum.
constexpr std::array<std::string_view, 6> storeNames{"amazon",  "play",   "itunes",
                                                     "windows", "huawei", "sorvanti"};

/// The TLS of this Android is too old for the maker's servers.
constexpr int plainHttpApiLevel = 19;

// Entry i is the category of the i-th text in language_eng.notifications. The length of this array
// also decides how many notifications setTexts() makes, so the language table needs at least as
// many texts.
constexpr std::array notificationCategories{1, 1, 2, 2, 3, 3, 3, 4, 4, 4};

// For the other stores setLinks() returns early, so a windows or huawei build keeps ReviewURL
// absent.
bool hasOwnStorePage(Store store) {
    return store == Store::amazon || store == Store::play || store == Store::itunes;
}

// Has to run before setAdsAndServices(), which reads the ads_free set here.
void setFeatures(Settings& settings, const Device& device) {
    const Screen screen(device);
    settings.showAds = settings.targetPlatform == Store::play || settings.targetPlatform == Store::itunes;
    settings.ads_free = !settings.showAds;
    // True as soon as the safe area is narrower than the whole screen; equal widths give false.
    settings.show_ad_loading_screen = screen.safeArea.width() < screen.actual.width();
    settings.force_simulated_ads = settings.debug && device.isSimulator;
    settings.ads_test_mode = settings.debug;
    if (device.isAndroid() && device.androidApiLevel == plainHttpApiLevel) settings.network_mode = "http://";
}

// A play build, for example, ends with Firebase on, Google Analytics off and the provider mode
// `config`. An amazon build has the two analytics flags the other way round and no provider mode.
void setAdsAndServices(Settings& settings) {
    const Store store = settings.targetPlatform;
    if (hasOwnStorePage(store)) {
        settings.ads_offset = 0;
        settings.banners_disabled = true;
        settings.google_analytics = store == Store::amazon;
        settings.google_firebase = store != Store::amazon;
        if (store != Store::amazon) settings.ads_provider_mode = AdsProviderMode::config;
    }
    if (store == Store::itunes && settings.ads_free) {
        settings.parental_gate = true;
        settings.rate_after_first_run = 1h;
    }
    // Comes after the store's own choices so that it has the last word: an ad-free build loses its
    // provider mode unless force_show_rewarded is set.
    if (settings.ads_free) {
        settings.ads_offset = 0;
        if (!settings.force_show_rewarded) settings.ads_provider_mode.reset();
    }
}

// The links to all three store pages are filled in for every build; only the review, purchase and
// short links and gaId depend on the build's own store.
void setLinks(Settings& settings) {
    settings.shortAndroidURL = settings.AndroidURL =
        "https://play.invalid/store/apps/details?id=" + settings.sku;
    settings.shortIOSURL = settings.IOSURL = "https://itunes.invalid/app/id0000000000";
    settings.shortAmazonURL = settings.AmazonURL = "https://amazon.invalid/apps/" + settings.sku;

    const Store store = settings.targetPlatform;
    if (!hasOwnStorePage(store)) return;
    // The last case stands for itunes only because the return above has already sent away the
    // stores without a page.
    const auto ofStore = [store](const std::string& amazon, const std::string& play,
                                 const std::string& itunes) {
        if (store == Store::amazon) return amazon;
        return store == Store::play ? play : itunes;
    };
    settings.ReviewURL = settings.BuyURL = ofStore(settings.AmazonURL, settings.AndroidURL, settings.IOSURL);
    settings.shortURL = ofStore(settings.shortAmazonURL, settings.shortAndroidURL, settings.shortIOSURL);
    settings.gaId = ofStore("UA-00000000-1", "UA-00000000-2", "UA-00000000-3");
}

// The texts copy appName as it is now, so changing the name afterwards does not change them.
void setTexts(Settings& settings) {
    settings.rate_dialog_title = "Rate " + settings.appName;
    settings.rate_dialog_message =
        "If you enjoy using " + settings.appName +
        ", would you mind taking a moment to rate it? It wouldn't take more than a "
        "minute. Thanks for your support!";
    for (size_t i = 0; i < notificationCategories.size(); ++i)
        settings.notifications.push_back({.alert = std::string(language_eng.notifications[i]),
                                          .badge = 1,
                                          .category = notificationCategories[i],
                                          .custom = {{"msg", "bar"}}});
}

/// The distributor's build is paid for and talks to no server.
void makePremium(Settings& settings) {
    // These lines overwrite what the earlier setters chose, so a setter added to buildSettings()
    // must run before this one if the premium values are to hold.
    settings.premium_version = true;
    settings.full_version = true;
    settings.enterpriseBuild = false;
    settings.showAds = false;
    settings.force_show_rewarded = false;
    settings.ads_free = true;
    settings.ads_provider_mode.reset();
    settings.ads_offset = 0;
    settings.banners_disabled = true;
    settings.push_notifications = true;
    settings.game_services_enabled = false;
    settings.google_analytics = false;
    settings.google_firebase = false;
    settings.rateDialog = false;
    settings.hide_crosspromo = true;
    settings.hide_gdpr_notice = true;
    settings.hide_privacy_button = true;
    settings.ReviewURL = "";
    settings.disable_remote_config = true;
    settings.use_device_language = true;
}

}  // namespace

// The enum value is the index, so a new store needs its name at the same position in the table.
std::string_view nameOf(Store store) {
    return storeNames[static_cast<size_t>(store)];
}

std::string_view nameOf(Orientation orientation) {
    return orientation == Orientation::landscape ? "landscape" : "portrait";
}

// The reverse of nameOf(): "huawei" is found at position 4, which is the value of Store::huawei.
Store storeNamed(std::string_view name) {
    const auto found = std::ranges::find(storeNames, name);
    if (found == storeNames.end()) throw std::invalid_argument("unknown store: " + std::string(name));
    return static_cast<Store>(found - storeNames.begin());
}

Settings buildSettings(Store store, bool debug, const Device& device) {
    Settings settings{.targetPlatform = store, .debug = debug};
    setFeatures(settings, device);
    setAdsAndServices(settings);
    setLinks(settings);
    setTexts(settings);
    if (store == Store::sorvanti) makePremium(settings);
    return settings;
}

}  // namespace ashvolo
