/*
 * Tests when the core agrees to show an ad and what happens around it. Interstitials depend on the
 * placement, on a first chance that is given up and on the time since the last ad; rewarded video
 * depends on limits for each placement. The tests play the network's part by sending displayed,
 * playback_ended and closed events themselves. The later ones check the surroundings: banner,
 * panel, loading cover and sound must give way to an ad and come back afterwards.
 */
#include "mediation_rig.hpp"

namespace ashvolo {
namespace {

using Name = AdEvent::Name;
using Action = AdEvent::Action;
using testing::ElementsAre;
using testing::IsEmpty;

// The same name that adDocument lists under "h"; a show for another placement is refused.
constexpr const char* placement = "change_scene";

TEST(ShowRules, TheFirstChanceIsSpentAndThenTheTimeSinceTheLastAdCounts) {
    MediationRig rig({adDocument({adEntry("admob", "A", "interstitial", {{"cap", 9}})})});
    rig.waitForFirstLoads();
    // With an hour gone, time cannot be the reason for the refusals that follow.
    rig.skip(1h);
    EXPECT_FALSE(rig.ads.show_interstitial("elsewhere"));
    // The first permitted request is refused and uses up the first chance. The one for "elsewhere"
    // before it did not count, or this one would succeed.
    EXPECT_FALSE(rig.ads.show_interstitial(placement));
    EXPECT_TRUE(rig.ads.show_interstitial(placement));
    EXPECT_EQ(rig.file("lib_ads_data.json")["last_suspend"], rig.engine().wallClock());

    // The two minutes run from the close, not from the show. At the refusal below, 149 seconds
    // have passed since the show but only 119 since the close.
    rig.skip(30s);
    rig.send(Name::interstitial_event, Action::closed);
    rig.wait(119s);
    EXPECT_FALSE(rig.ads.show_interstitial(placement));
    rig.wait(1s);
    EXPECT_TRUE(rig.ads.show_interstitial(placement));
}

TEST(ShowRules, AHookMayAskForTheFirstChanceButOnlyOnceInARun) {
    MediationRig rig({adDocument({adEntry("admob", "A", "interstitial", {{"s", "1"}})})});
    rig.wait(10s);
    EXPECT_FALSE(rig.ads.show_interstitial(placement)) << "nothing has loaded yet";
    rig.waitForFirstLoads();
    EXPECT_TRUE(rig.ads.show_interstitial(placement));

    // Two hours away make the core start afresh and load again, yet the hook's privilege does not
    // come back with it.
    rig.leaveFor(2h);
    rig.waitForFirstLoads();
    // Makes sure that the refusal below comes from the rule and not from a lack of ads.
    ASSERT_TRUE(rig.ads.is_interstitial_available());
    EXPECT_FALSE(rig.ads.show_interstitial(placement));
}

TEST(ShowRules, EverySeventhChangeOfSceneForcesAnInterstitialOnceItIsDue) {
    MediationRig rig({adDocument({adEntry("admob", "A", "interstitial", {{"cap", 9}})})});
    rig.waitForFirstLoads();
    // Makes an ad due and loaded, then counts the changes until one is shown. The limit of 20 ends
    // the loop if that never happens.
    const auto changesUntilAd = [&] {
        rig.skip(120s);
        rig.ads.preload_interstitial();
        int changes = 1;
        while (changes < 20 && rig.ads.change_scene(placement) != true) ++changes;
        return changes;
    };
    // The seventh change is the first to ask for an ad and loses it to the first chance. The count
    // is not reset by that, so the eighth succeeds.
    EXPECT_EQ(changesUntilAd(), 8) << "the seventh spends the first chance";
    EXPECT_EQ(changesUntilAd(), 7);
    EXPECT_EQ(std::ranges::count(rig.takeCalls(), "show_interstitial A"), 2);
}

TEST(ShowRules, APlacementKeepsItsLimitsOnRewardedVideo) {
    const Json par{{"both", {{"shows_per_day", 3}, {"shows_per_hour", "1"}}},
                   {"daily", {{"shows_per_day", 2}}},
                   {"never", {{"shows_per_day", 0}}}};
    MediationRig rig(
        {adDocument({adEntry("admob", "A", "rewarded_video", {{"par", par.dump()}, {"cap", 9}})})});
    // Views from 25 hours, 2 hours and 2 minutes ago. Two fall within the day and one within the
    // hour, which exhausts "daily" at 2 and the hourly limit of "both" at 1.
    const std::vector<std::int64_t> views{testTime - 25 * 3600, testTime - 2 * 3600, testTime - 120};
    rig.app.utils.persistence.saveTable({{"both", views}, {"daily", views}, {"free", views}},
                                        "lib_ads_data.json");
    rig.waitForFirstLoads();

    for (const char* name : {"both", "daily", "never"}) EXPECT_FALSE(rig.ads.is_video_ready(name)) << name;
    EXPECT_TRUE(rig.ads.is_video_ready("free"));
    // The view from 25 hours ago has been dropped from the file.
    EXPECT_EQ(rig.file("lib_ads_data.json")["both"].size(), 2u);

    // The latest old view is now over an hour back, and two views in the day are still under the
    // limit of 3.
    rig.skip(1h);
    ASSERT_TRUE(rig.ads.is_video_ready("both"));
    rig.ads.show_video("both");
    EXPECT_EQ(rig.file("lib_ads_data.json")["both"].back(), rig.engine().wallClock());
    rig.ads.preload_video();
    // The hour is clear again, but the new view was the third of the day.
    rig.skip(1h);
    EXPECT_FALSE(rig.ads.is_video_ready("both"));
    // The view from 2 hours before the start is now 2 + 1 + 1 + 20 = 24 hours old. The 30 seconds
    // spent on the first loads push it out of the day, which leaves two.
    rig.skip(20h);
    EXPECT_TRUE(rig.ads.is_video_ready("both"));
}

TEST(ShowRules, OnlyAVideoWatchedToItsEndRewardsAndAStaleOneIsLoadedAnew) {
    MediationRig rig({adDocument({adEntry("admob", "A", "rewarded_video", {{"cap", 9}})})});
    rig.waitForFirstLoads();
    for (const bool isWatched : {true, false}) {
        rig.takeCalls();
        rig.ads.show_video();
        EXPECT_FALSE(rig.ads.is_video_ready());
        rig.send(Name::video_event, Action::displayed);
        // In the second round the video closes without this event. The game must still be told,
        // with false, as the rewards below show.
        if (isWatched) rig.send(Name::video_event, Action::playback_ended, true);
        rig.send(Name::video_event, Action::closed);
        rig.wait(3s);
        EXPECT_THAT(rig.takeCalls(), ElementsAre("show_rewarded_video A", "load_rewarded_video A"));
    }
    EXPECT_THAT(rig.rewards, ElementsAre(true, false));

    // From here the network denies having the video that it reported as loaded.
    rig.hasVideo = false;
    EXPECT_FALSE(rig.ads.check_is_video_ready("any"));
    rig.wait(2s);
    EXPECT_THAT(rig.takeCalls(), IsEmpty());
    // Asking again does not add a second load: just one follows, three seconds after the first
    // stale answer.
    EXPECT_FALSE(rig.ads.is_video_ready("any"));
    rig.wait(1s);
    EXPECT_THAT(rig.takeCalls(), ElementsAre("load_rewarded_video A"));
}

TEST(ShowRules, TheBannerMakesWayForAnInterstitialAndReturnsUnlessTheGameHidIt) {
    MediationRig rig({adDocument({adEntry("admob", "empty", "banner", {{"par", R"({"yAlign": "bottom"})"}}),
                                  adEntry("vungle", "B", "banner"),
                                  adEntry("admob", "I", "interstitial", {{"cap", 9}})})});
    rig.answers["empty"] = false;
    rig.waitForFirstLoads();
    EXPECT_THAT(rig.takeCalls(), ElementsAre("load_banner empty", "load_banner B", "load_interstitial I"));
    const auto border = [&] { return rig.findImage("lib_ads_banner"); };
    ASSERT_TRUE(border());
    EXPECT_NEAR(border()->bounds.bottom, 328, 0.01);

    rig.ads.show_interstitial(placement, true);
    EXPECT_FALSE(border());
    rig.send(Name::interstitial_event, Action::closed);
    rig.wait(5s);
    // Both banner units are hidden before the interstitial shows, even the one that never loaded.
    // On the way back the refusing unit is not tried again and B loads directly.
    EXPECT_THAT(rig.takeCalls(), ElementsAre("hide_banner empty", "hide_banner B", "show_interstitial I",
                                             "load_banner B", "load_interstitial I"));
    EXPECT_TRUE(border());

    // Hidden by the game itself, the banner has to stay away after the next interstitial, until
    // show_banner asks for it.
    rig.ads.hide_banner();
    EXPECT_EQ(rig.watchInterstitial(), "I");
    EXPECT_THAT(rig.takeCalls(), testing::Not(testing::Contains("load_banner B")));
    EXPECT_FALSE(border());
    EXPECT_TRUE(rig.ads.show_banner());
    EXPECT_THAT(rig.takeCalls(), ElementsAre("load_banner B"));
}

TEST(ShowRules, ThePanelWaitsToBeAskedForAndAnInterstitialCanRefuseItOnce) {
    MediationRig rig({adDocument({adEntry("kidoz", "P", "panel"), adEntry("admob", "I")})});
    rig.waitForFirstLoads();
    rig.ads.show_interstitial(placement, true, /*disablePanel=*/true);
    // The refusal is used up by this first request, so the second succeeds.
    EXPECT_FALSE(rig.ads.show_panel());
    EXPECT_TRUE(rig.ads.show_panel());
    EXPECT_THAT(rig.takeCalls(), ElementsAre("load_panel P", "load_interstitial I", "hide_panel P",
                                             "show_interstitial I", "show_panel P"));
}

TEST(ShowRules, TheLoadingCoverOfANotchedScreenAlwaysGoesAway) {
    MediationRig rig({.device = {.screen = screen20x9, .notch = 80}});
    rig.waitForFirstLoads();
    // Nothing else is on the stage in this test, so any node at all is the cover.
    const auto isCovered = [&] { return !rig.tree().empty(); };

    rig.ads.show_interstitial(placement, true);
    ASSERT_TRUE(isCovered());
    EXPECT_NEAR(rig.tree().back().bounds.width(), rig.engine().screen.actual.width(), 0.01);
    rig.send(Name::interstitial_event, Action::closed);
    EXPECT_FALSE(isCovered());

    rig.ads.show_ad_loading_screen(true);
    // A tap that comes at once is ignored; half a second later it removes the cover. Without a
    // tap, the cover is gone within two seconds.
    rig.tap(Screen::center);
    EXPECT_TRUE(isCovered());
    rig.wait(500ms);
    rig.tap(Screen::center);
    EXPECT_FALSE(isCovered());

    rig.ads.show_ad_loading_screen(true);
    rig.wait(2s);
    EXPECT_FALSE(isCovered());
}

TEST(ShowRules, OnItunesANetworksAdSilencesTheGameAndMusicThatWasOffStaysOff) {
    MediationRig rig({.store = Store::itunes});
    rig.waitForFirstLoads();
    const Audio& audio = rig.engine().audio;
    const int music = rig.app.sounds.bgMusic().value();
    const int loop = rig.app.sounds.play_sound("button_sound", {}, forever).value();
    // The player's own choice, which the return of the sound must respect.
    rig.app.sounds.toggleMusic(false);

    // An ad from this provider leaves the sound alone, while the same event from the default one
    // pauses it.
    rig.send(Name::interstitial_event, Action::displayed, {}, "tolvik");
    EXPECT_TRUE(audio.isPlaying(loop));
    rig.send(Name::interstitial_event, Action::displayed);
    rig.send(Name::interstitial_event, Action::closed);
    // Sound returns one second after the close, so at 900 ms the loop is still paused.
    rig.wait(900ms);
    EXPECT_TRUE(audio.isPaused(loop));
    rig.wait(100ms);
    EXPECT_TRUE(audio.isPlaying(loop));
    EXPECT_TRUE(audio.isPaused(music));
}

}  // namespace
}  // namespace ashvolo
