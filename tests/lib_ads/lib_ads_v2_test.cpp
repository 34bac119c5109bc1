/*
 * Follows the ads core from its start to its end: refusals, first loads, long suspends, exit,
 * removal of the ads, the advertising id and the debug parameters. Each test builds a
 * MediationRig, moves its simulated clock and then reads the recorded network calls, core events
 * and files. Left alone, the core starts 5 seconds after the rig is built, so tests that measure
 * from the start first wait that long.
 */
#include "mediation_rig.hpp"

namespace ashvolo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One unit of each kind, spread over three networks. The one-letter names are the keys that
// firstLoads answers with.
Json everyUnit() {
    return adDocument({adEntry("admob", "I"), adEntry("vungle", "V", "rewarded_video"),
                       adEntry("kidoz", "P", "panel"), adEntry("admob", "B", "banner")});
}

/// The second, counted from now, in which each unit asks for its first ad.
std::map<std::string, int> firstLoads(MediationRig& rig) {
    std::map<std::string, int> seconds;
    // Calls made before the count must go, or they would show up as loads of the first second.
    rig.takeCalls();
    // The half second puts each reading between two whole seconds: a load due at 3.0 is seen by
    // the reading at 3.5 and filed under 3, with no doubt about which came first.
    rig.wait(500ms);
    for (int second = 1; second < 30; ++second) {
        rig.wait(1s);
        // The name is whatever follows the space, and emplace keeps the earliest second if a unit
        // is called again. Hiding and showing would be filed too, not just loading.
        for (const std::string& call : rig.takeCalls())
            seconds.emplace(call.substr(call.find(' ') + 1), second);
    }
    return seconds;
}

TEST(AdsCore, ARefusedStartSaysWhyAndLeavesNoTrace) {
    const std::pair<MediationRig::Options, LibAdsEvent> cases[] = {
        {{.store = Store::sorvanti}, LibAdsEvent::ads_disabled},
        {{.device = {.kind = DeviceOptions::Kind::simulator}}, LibAdsEvent::is_simulator},
        {{.adjust = [](Settings& build) { build.ads_provider_mode.reset(); }}, LibAdsEvent::no_provider_mode},
    };
    for (const auto& [options, reason] : cases) {
        MediationRig rig(options);
        rig.ads.set_debug_params({.skip_simulator_check = true});  // Not in a release build.
        // The reason must come at the fifth second and not sooner, hence the two waits of 4.9 and
        // 0.1 seconds.
        rig.wait(4900ms);
        EXPECT_THAT(rig.coreEvents, IsEmpty());
        rig.wait(100ms);
        EXPECT_THAT(rig.coreEvents, ElementsAre(reason));

        EXPECT_FALSE(rig.ads.show_interstitial("change_scene", true));
        EXPECT_FALSE(rig.ads.is_video_ready());
        EXPECT_FALSE(rig.ads.show_banner());
        // A refused core may keep no timer, request nothing and write no data, since nobody would
        // ever clean up after it.
        EXPECT_EQ(rig.engine().liveCounts().timers, 0);
        EXPECT_THAT(rig.host().eventsOfKind("request"), IsEmpty());
        EXPECT_FALSE(rig.app.utils.persistence.fileExists("lib_ads_data.json"));
    }
}

TEST(AdsCore, FirstLoadsWaitForTheNetworksAndALongSuspendStartsAfresh) {
    MediationRig rig({everyUnit()});
    rig.wait(5s);
    using Times = std::map<std::string, int>;
    EXPECT_EQ(firstLoads(rig), (Times{{"B", 3}, {"P", 7}, {"I", 19}, {"V", 22}}));

    // An absence of exactly an hour is still a short one. Neither the return nor the extra init
    // may load anything or report a second start.
    rig.leaveFor(3600s);
    rig.ads.init();
    EXPECT_THAT(firstLoads(rig), IsEmpty());

    // One second more crosses the limit: the banner and the panel are taken down at once, and
    // every unit then loads again on a fresh timetable.
    rig.leaveFor(3601s);
    EXPECT_THAT(rig.takeCalls(), ElementsAre("destroy_banner B", "hide_panel P"));
    EXPECT_EQ(firstLoads(rig), (Times{{"B", 7}, {"P", 9}, {"I", 21}, {"V", 24}}));
    EXPECT_THAT(rig.coreEvents, ElementsAre(LibAdsEvent::initialized, LibAdsEvent::initialized));
}

TEST(AdsCore, AnExitEndsItsTimersAlsoWhenTheGameStartedItEarly) {
    MediationRig rig({everyUnit()});
    rig.ads.init();
    rig.wait(500ms);
    // Only one of the three networks has been initialised by now, so the exit arrives in the
    // middle of the start, and the timers for the rest have to end with it.
    EXPECT_EQ(rig.initParams.size(), 1u);
    rig.engine().sendSystemEvent(SystemEvent::applicationExit);
    EXPECT_EQ(rig.engine().liveCounts().timers, 0);
}

TEST(AdsCore, RemovingTheAdsLeavesNothingButForcedRewardedVideo) {
    for (const bool isForced : {false, true}) {
        MediationRig rig({.document = everyUnit(),
                          .adjust = [=](Settings& build) { build.force_show_rewarded = isForced; }});
        rig.waitForFirstLoads();
        rig.ads.remove_ads();
        EXPECT_FALSE(rig.findImage("lib_ads_banner"));
        // After the removal only the rewarded unit V may ask again, and only when forced.
        EXPECT_EQ(firstLoads(rig).size(), isForced ? 1u : 0u);
        EXPECT_EQ(rig.ads.is_video_ready(), isForced);
        EXPECT_FALSE(rig.ads.show_interstitial("change_scene", true));
        EXPECT_FALSE(rig.ads.show_banner());
    }
}

TEST(AdsCore, WaitsUpToTenSecondsForAnAdvertisingIdAndKeepsIt) {
    struct Case {
        const char* stored;
        // The poll at which the plugin first gives an id. In the first two rows it would do so at
        // once, so those rows also prove that a stored id wins.
        int deliveredAtPoll;
        // Seconds on top of the usual five. Polls come one second apart, so an id at the third
        // costs 3, while one due at the eleventh is too late and a random id is taken after 10.
        double startsAfter;
        const char* file;
        const char* id;
    };
    const Case cases[] = {
        {R"({"adid":"kept"})", 1, 0, R"({"adid":"kept"})", "kept"},
        {R"({"adid":12345})", 1, 0, R"({"adid":12345})", "12345"},
        {R"({"adid":null,"uuid":true})", 3, 3, R"({"adid":"device","uuid":false})", "device"},
        {"{\"ad", 11, 10, R"({"adid":"random","uuid":true})", "random"},
    };
    for (const Case& test : cases) {
        // The rig switches the native utilities off by default, and then there would be no id to
        // wait for.
        MediationRig rig({.adjust = [](Settings& build) { build.nativeutils_disabled = false; }});
        // Written as raw text because the last case needs a file that is not valid JSON.
        rig.engine().files.write("adid.json", test.stored);
        auto& plugin = rig.host().plugin("plugin.tolvik.nativeutils").answers;
        plugin["getStoredAdvertisingId"] = [&, polls = 0](auto&&...) mutable {
            return ++polls == test.deliveredAtPoll ? Json("device") : Json();
        };
        plugin["get_random_UUID"] = [](auto&&...) { return Json("random"); };

        ASSERT_TRUE(rig.waitUntil([&] { return !rig.coreEvents.empty(); }, 20s));
        EXPECT_NEAR(toSeconds(rig.engine().now()), 5 + test.startsAfter, 0.1);
        EXPECT_EQ(rig.file("adid.json").dump(), test.file);
        EXPECT_EQ(rig.ads.context.lib_ads_utils.ADID, test.id);
    }
}

TEST(AdsCore, DebugParamsAreLoggedAsGivenAndOnlyWhatIsSetApplies) {
    MediationRig rig({.document = adDocument({adEntry("admob", "A")}),
                      .adjust = [](Settings& build) { build.debug = true; }});
    // A parameter counts as set even when its value is false or 0, so all three are logged and the
    // others are not mentioned.
    rig.ads.set_debug_params({.get_remote_settings_disabled = false,
                              .interstitial_preload_after_time = 2s,
                              .change_scene_max_counter = 0});

    const std::string title = "WARNING: lib_ads_v2 set_debug_params:    ";
    std::vector<std::string> logged;
    for (const std::string& line : rig.host().console)
        if (line.starts_with(title)) logged.push_back(line.substr(title.size()));
    EXPECT_THAT(logged,
                ElementsAre("[get_remote_settings_disabled] => false",
                            "[interstitial_preload_after_time] => 2", "[change_scene_max_counter] => 0"));

    rig.wait(5s);
    EXPECT_EQ(rig.host().eventsOfKind("request").size(), 1u) << "downloads were not switched off";
    // The two seconds given for the preload decide when A loads.
    EXPECT_EQ(firstLoads(rig), (std::map<std::string, int>{{"A", 2}}));
}

}  // namespace
}  // namespace ashvolo
