/*
 * Checks the settings that a build starts with, for different devices and stores, and the
 * overrides laid over them. buildSettings makes a complete set from store, debug flag and device;
 * overrideSetting then changes one key from JSON text, or throws if the value does not suit that
 * key.
 */
#include "support/test_game.hpp"

namespace ashvolo {
namespace {

TEST(Settings, FollowTheDevice) {
    const auto on = [](const DeviceOptions& device) {
        return buildSettings(Store::play, true, TestDevice(device).engine().device);
    };
    // Plain http is chosen for API 19 alone; its neighbours on both sides get https.
    EXPECT_EQ(on({.api = 19}).network_mode, "http://");
    EXPECT_EQ(on({.api = 18}).network_mode, "https://");
    EXPECT_EQ(on({.api = 20}).network_mode, "https://");
    EXPECT_TRUE(on({.notch = 80}).show_ad_loading_screen);
    EXPECT_FALSE(on({}).show_ad_loading_screen);
    EXPECT_TRUE(on({.kind = DeviceOptions::Kind::simulator}).force_simulated_ads);
    EXPECT_FALSE(on({}).force_simulated_ads);
}

TEST(Settings, EachStoreIsReviewedOnItsOwnPage) {
    const auto reviewPage = [](Store store) { return buildSettings(store, false, {}).ReviewURL; };
    // The links are read from a build for yet another store, so they have to be the same whichever
    // store is chosen.
    const Settings links = buildSettings(Store::windows, false, {});
    EXPECT_EQ(reviewPage(Store::play), links.AndroidURL);
    EXPECT_EQ(reviewPage(Store::itunes), links.IOSURL);
    EXPECT_EQ(reviewPage(Store::amazon), links.AmazonURL);
    EXPECT_EQ(reviewPage(Store::sorvanti), "");
    EXPECT_EQ(reviewPage(Store::huawei), std::nullopt);
}

TEST(Settings, OverridesAreCheckedAgainstTheKeysType) {
    Settings settings = buildSettings(Store::play, false, {});
    // Values are JSON, so a text needs its own quotes inside the C++ string. Durations are given
    // in seconds: 1.5 becomes 1500 ms.
    overrideSetting(settings, "ads_provider_mode", R"("fyber")");
    overrideSetting(settings, "preload_time_video", "1.5");
    overrideSetting(settings, "rate_after_first_run", "null");
    EXPECT_EQ(settings.ads_provider_mode, AdsProviderMode::fyber);
    EXPECT_EQ(settings.preload_time_video, 1500ms);
    EXPECT_FALSE(settings.rate_after_first_run);

    // A number does not pass for a boolean, and a bare word is not JSON. The last three are
    // well-formed but do not suit their keys: a fraction, an unknown name, and a list whose object
    // is empty.
    const std::pair<const char*, const char*> refused[]{{"showAds", "1"},
                                                        {"showAds", "yes"},
                                                        {"sku", "null"},
                                                        {"default_language", "1.5"},
                                                        {"orientation", R"("askew")"},
                                                        {"notifications", "[{}]"}};
    for (const auto& [key, value] : refused)
        EXPECT_THROW(overrideSetting(settings, key, value), std::invalid_argument) << key;
}

}  // namespace
}  // namespace ashvolo
