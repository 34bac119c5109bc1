/*
 * Runs the advertising of a debug build with made-up ads in place of real networks. A test either
 * leaves the settings as they are or stores an entry of its own, waits until an ad is ready, shows
 * it and reads the outcome from the texts on the stage and the alerts. The waits matter, since
 * loading, countdown and reloading take game time.
 */
#include "app/advertising.hpp"
#include "simulator/recording_host.hpp"
#include "support/test_game.hpp"

namespace ashvolo {
namespace {

/// A debug build at a developer's desk.
class SimulatedAdsTest : public testing::Test {
protected:
    void tapText(std::string_view text) {
        const auto node = game.findText(text);
        ASSERT_TRUE(node) << text;
        game.tap(node->bounds.center());
    }

    // Stores a single entry for the hook change_scene under "play", the store this game is
    // launched with.
    void storeSettingsFor(const std::string& type) {
        const Json entry{{"p", "vungle"}, {"pid", "1"}, {"ty", type}, {"pr", 1}, {"cap", 9}};
        const Json document{{"a", "ashvolo"}, {"h", "change_scene"}, {"s", {{"play", Json::array({entry})}}}};
        app.utils.persistence.saveTable(document, "lib_ads_settings.json");
    }

    /// Closes the open alert.
    std::string alertTitle() {
        // Answering is what closes the alert. With none open it gives an empty title, so a title
        // from an earlier alert is not taken for a new one.
        return game.engine().alerts.answer(1) ? toText(game.host().eventsOfKind("alert").back()["title"])
                                              : "";
    }

    // Comes first, as the references below point into it.
    TestGame game{{.kind = DeviceOptions::Kind::simulator}, {.store = "play", .debug = true}};
    App& app = game.app();
    Advertising& advertising = *game.application().advertising();
    LibAdsV2& ads = advertising.lib_ads;
};

TEST_F(SimulatedAdsTest, TheWaterfallFallsFromTheHouseAdsToAFakeNetwork) {
    ASSERT_TRUE(game.waitUntil([&] { return ads.is_interstitial_available(); }, 30s));
    EXPECT_TRUE(ads.road_map(AdUnit::interstitial).hooks().at(0).last_try)
        << "the real house ads have no server";
    game.skip(120s);
    // The first chance of a run is turned down although an ad is ready; the same call right after
    // it succeeds.
    EXPECT_FALSE(app.lib_ads->show_interstitial("change_scene", false, true));
    ASSERT_TRUE(app.lib_ads->show_interstitial("change_scene", false, true));

    // While the ad stands, the key must not reach the game and quit it.
    game.key("q");
    game.wait(5s);
    EXPECT_FALSE(game.host().hasQuit);
    EXPECT_TRUE(app.KEY_EVENT_BLOCKED);
    EXPECT_TRUE(game.findText("<= admob =>"));

    tapText("X");
    EXPECT_FALSE(game.findText("INTERSTITIAL"));
    EXPECT_FALSE(app.KEY_EVENT_BLOCKED);
    EXPECT_TRUE(game.waitUntil([&] { return ads.is_interstitial_available(); }, 15s));
}

TEST_F(SimulatedAdsTest, ASkippableVideoClosesItselfAfterItsCountdown) {
    storeSettingsFor("interstitial_video");
    // Remote settings stay off, so that the stored entry is the one in use.
    ads.set_debug_params({.get_remote_settings_disabled = true, .interstitial_preload_after_time = 0s});
    game.wait(7500ms);
    ASSERT_TRUE(ads.show_interstitial("change_scene", true));
    game.wait(2900ms);
    EXPECT_TRUE(game.findText("INTERSTITIAL VIDEO"));
    // 2900 + 100 ms: the countdown ends at three seconds, and the video goes without a tap.
    game.wait(100ms);
    EXPECT_FALSE(game.findText("INTERSTITIAL VIDEO"));
    EXPECT_TRUE(game.waitUntil([&] { return ads.is_interstitial_available(); }, 8s));
}

TEST_F(SimulatedAdsTest, ThePanelPlaysRewardedVideosAndThanksOnlyForAWholeOne) {
    storeSettingsFor("rewarded_video");
    advertising.test({240, -200});
    ASSERT_TRUE(game.waitUntil([&] { return ads.check_is_video_ready("any"); }, 30s));
    tapText("Show video");
    game.wait(3s);
    EXPECT_EQ(alertTitle(), "Thanks");
    // The next video has not loaded yet at this moment, and the panel says so.
    EXPECT_TRUE(game.findText("Video not available"));

    game.wait(5500ms);
    tapText("Show video");
    // Closed at once, before the countdown is over, so there are no thanks.
    tapText("X");
    EXPECT_EQ(alertTitle(), "Huh");
}

TEST_F(SimulatedAdsTest, TheDevelopersSwitchServesVideoThatTheSettingsDoNotHave) {
    advertising.test({240, -200});
    ASSERT_TRUE(advertising.simulated_ads->load_simulated_ads());
    game.wait(2s);
    tapText("Show video");
    // The video being played is used up. The 5100 ms below cover both its end and the loading of
    // the next.
    EXPECT_FALSE(ads.is_video_ready());
    game.wait(5100ms);
    EXPECT_EQ(alertTitle(), "Thanks");
    EXPECT_TRUE(ads.is_video_ready());

    // Switching off takes back the video that was ready and the ad unit with it.
    advertising.simulated_ads->load_simulated_ads(false, /*enable=*/false);
    EXPECT_FALSE(ads.is_video_ready());
    EXPECT_FALSE(ads.ad_unit_enabled(AdUnit::video));
}

}  // namespace
}  // namespace ashvolo
