// What only some adapters do: late starts, the bridge, kept replies and timers.
#include "adapter_bench.hpp"
#include "platform/display/widgets.hpp"

namespace ashvolo {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Drives single adapters through the bench and compares what they record, mostly as exact text. In
// a trace, entries with # are counted events, entries with > are messages the adapter sends on,
// and the others are calls to a plugin or bridge. The tests play the plugin's side with prepared
// answers, kept replies and report(), and they move time by hand with wait(). Since trace()
// empties the record, a call whose result is dropped marks where the interesting part begins.
TEST(Adapters, OnlyOutsideNetworksHaveOne) {
    AdapterBench bench("admob");
    // The AdMob bench only lends its context here; an unknown, suffixed or empty key must give no
    // adapter.
    for (const char* key : {"tolvik", "mobvista_disabled", ""}) EXPECT_FALSE(makeAdapter(key, bench.context));
}

// Each adapter gets an init with only a sid, then a plugin report, then a full init. Where the
// first init is final, the adapter already listens and the full init records nothing; the others
// stay deaf and start on the second.
TEST(Adapters, AFirstInitWithoutIdsIsFinalForSomeAndNotForOthers) {
    struct Case {
        // The trace expected from the init that has only a sid. Some adapters count that attempt
        // and others stay silent.
        const char *key, *withoutIds;
        bool listens;
        // The trace expected from the later full init; empty means that it is ignored.
        const char* withIds;
    };
    const Case cases[] = {
        {"adcolony", "#init", true, ""},
        {"chartboost", "", true, ""},
        {"fyber", "", true, ""},
        {"kidoz", "", true, ""},
        {"mobvista", "#init", true, ""},
        {"startapp", "#init", true, ""},
        {"vungle", "#init", true, ""},
        {"ironsource", "#init", false, "#init; init(P,true,false)"},
        {"onemobile", "#init", false, "#init; init(P)"},
        {"smaato", "#init", false, "#init; init(P)"},
        {"unityads", "", false, "#init; init(P,false,true,false)"},
    };
    for (const auto& [key, withoutIds, listens, withIds] : cases) {
        SCOPED_TRACE(key);
        AdapterBench bench(key);
        bench.load();
        bench.trace();
        bench.adapter->init({.sid = "S"});
        EXPECT_EQ(bench.trace(), withoutIds);
        bench.report("interstitial", "loaded");
        // This trace() call also removes the report's entries, so the last check sees the second
        // init alone.
        EXPECT_EQ(!bench.trace().empty(), listens);
        bench.adapter->init(fullInit);
        EXPECT_EQ(bench.trace(), withIds);
    }
}

TEST(Adapters, OneIdDoesNotStandInForAnother) {
    const std::pair<const char*, const char*> startsWithoutSid[] = {
        {"adcolony", "#init"}, {"admob", "#init; set_test_devices"},
        {"chartboost", ""},    {"fyber", ""},
        {"kidoz", ""},         {"vungle", "#init"}};
    for (const auto& [key, start] : startsWithoutSid) {
        AdapterBench bench(key);
        bench.load();
        bench.trace();
        bench.adapter->init({.pid = "P"});
        const std::string trace = bench.trace();
        // Cuts the trace at the first parenthesis, so arguments do not matter. With no
        // parenthesis, find gives npos and substr keeps the whole text, so a plain "#init" also
        // proves that no call followed it.
        EXPECT_EQ(trace.substr(0, trace.find('(')), start) << key;
    }

    AdapterBench appodeal("appodeal");
    appodeal.load().init({.sid = "S"});
    // The init without a pid has used up Appodeal's only start, so even complete ids now give
    // neither a count nor a call.
    appodeal.adapter->init(fullInit);
    EXPECT_EQ(appodeal.trace(), "");

    AdapterBench mobvista("mobvista");
    mobvista.setLoaded(true);
    // The plugin would report a loaded video, yet a sid alone only gets the attempt counted and
    // nothing is shown.
    mobvista.start().show_rewarded_video({.sid = "S"});
    EXPECT_EQ(mobvista.trace(), "#rewarded_show");
}

TEST(Adapters, WithoutAPluginTheyOnlyCount) {
    // Ironsource waits for a plugin, so each init counts again.
    const std::pair<const char*, const char*> cases[] = {
        {"admob", "#init; #rewarded_load; #rewarded_show; #interstitial_loaded; > interstitial preload true"},
        {"ironsource", "#init; #init; #rewarded_load; #rewarded_show"},
        {"unityads", "#init; #rewarded_load; #rewarded_show"},
    };
    for (const auto& [key, trace] : cases) {
        // This store has no plugin for these adapters, so the traces hold no plugin calls.
        AdapterBench bench(key, adapterSettings(Store::sorvanti));
        bench.load().init(fullInit);
        bench.adapter->init(fullInit);
        bench.adapter->load_rewarded_video(fullHook);
        EXPECT_FALSE(bench.adapter->is_rewarded_video_ready(fullHook));
        bench.adapter->show_rewarded_video(fullHook);
        // Only AdMob passes this on, so its listener does not depend on the plugin; the other two
        // ignore the report.
        bench.report("interstitial", "loaded");
        EXPECT_EQ(bench.trace(), trace);
    }
}

TEST(Adapters, EachFlagHasItsOwnPlaceInTheStart) {
    Settings settings = adapterSettings();
    // Both are switched on while restrict_device_id is off below, so a flag passed in the wrong
    // place tends to show in the text.
    settings.ads_test_mode = settings.parental_gate = true;
    const std::pair<const char*, const char*> cases[] = {
        {"unityads", "init(P,true,true,false)"},
        {"vungle", "init(P,[A,B],true,false,false)"},
        {"adcolony", "init(P,[A,B],true,false); set_test_mode(true)"},
        {"superawesome", "init(); set_test_mode(true); set_parental_gate_mode(true)"},
        {"appodeal",
         "init({app_key:P,test_mode:true,auto_cache:true,ad_types:[interstitial,rewardedVideo]})"},
    };
    for (const auto& [key, start] : cases) {
        AdapterBench bench(key, settings);
        // The types are out of order and include a panel on purpose: Appodeal must receive only
        // interstitial and rewardedVideo, in that order. The sids arrive as a ready list and reach
        // the plugin as [A,B].
        bench.load().init({.pid = "P",
                           .sids = std::vector<std::string>{"A", "B"},
                           .types = {AdType::rewarded_video, AdType::interstitial, AdType::panel},
                           .restrict_device_id = false});
        EXPECT_THAT(bench.trace(), EndsWith(start));
    }

    AdapterBench inmobi("inmobi");
    // Set before the adapter is loaded. The request reaches the plugin as the number 1, and the
    // init works although its own ids are empty.
    inmobi.context.lib_ads_utils.gdpr_request = true;
    inmobi.load().init({});
    EXPECT_THAT(inmobi.trace(), EndsWith("init(ACCOUNT,true,1)"));
    EXPECT_TRUE(inmobi.printed("gdpr: 1"));
}

TEST(Adapters, CallsThatAnOlderPluginLacksAreLeftOut) {
    for (const char* key : {"inmobi", "mytarget"}) {
        AdapterBench bench(key);
        // A missing load_banner is still counted and leaves a console line, but no call is made; a
        // missing hide_banner adds nothing to the trace.
        bench.plugin().missingOperations = {"load_banner", "hide_banner"};
        bench.start().load_banner(fullHook);
        bench.adapter->hide_banner(fullHook);
        EXPECT_EQ(bench.trace(), "#banner_load");
        EXPECT_TRUE(bench.printed("load_banner not implemented"));
    }

    AdapterBench admob("admob");
    // Set before load(), and the trace is not emptied between load and init, so a call to one of
    // these from either step would show.
    admob.plugin().missingOperations = {"SetDebugMode", "init", "set_test_devices", "destroy_banner"};
    admob.load().init(fullInit);
    admob.adapter->destroy_banner(fullHook);
    EXPECT_EQ(admob.trace(), "#init");
}

TEST(Adapters, MalformedReportsAreIgnored) {
    AdapterBench bench("admob");
    bench.start();
    // The first event lacks provider, type and status; the second has them, but with a number and
    // an array where text belongs. Neither may throw or be passed on.
    bench.engine().dispatchEvent({{"name", "AdmobEvent"}});
    bench.engine().dispatchEvent(
        {{"name", "AdmobEvent"}, {"provider", "admob"}, {"type", 1}, {"status", {1, 2}}});
    EXPECT_EQ(bench.trace(), "");
}

TEST(Adapters, WhatAPluginStillHoldsIsHarmlessOnceTheAdapterIsGone) {
    AdapterBench admob("admob");
    // Asking for a show makes the plugin keep a reply callback, which then outlives the adapter.
    admob.start().show_interstitial(fullHook);
    admob.trace();
    admob.adapter.reset();
    // Calls the kept reply after the adapter's destruction, so the callback must not reach into
    // the dead object. at() would throw if no reply had been kept.
    admob.plugin().replies.at("is_interstitial_loaded")(true);
    admob.report("interstitial", "loaded");
    EXPECT_EQ(admob.trace(), "");

    AdapterBench appodeal("appodeal");
    appodeal.start();
    appodeal.adapter.reset();
    // The event listener must have gone with the adapter as well, or this report would reach freed
    // memory.
    appodeal.report("interstitial", "closed");
    EXPECT_EQ(appodeal.trace(), "");
}

TEST(AdMob, ShowsAnInterstitialOnlyOnceThePluginHasSaidYes) {
    AdapterBench bench("admob");
    bench.start().show_interstitial(fullHook);
    bench.trace();
    // The same kept reply is called twice: a no shows nothing, and a yes leads to the show call.
    bench.plugin().replies.at("is_interstitial_loaded")(false);
    EXPECT_EQ(bench.trace(), "");
    bench.plugin().replies.at("is_interstitial_loaded")(true);
    EXPECT_EQ(bench.trace(), "show_interstitial()");
}

TEST(AdMob, ABannerTakesItsShapeFromTheHook) {
    AdapterBench bench("admob");
    // Changed after the bench was built, so the adapter has to read it at the time of the call. It
    // turns the third flag after the pid to true.
    bench.settings.dff = true;
    bench.start().load_banner(
        {.pid = "P", .yAlign = "bottom", .banner_size = "CUSTOM", .banner_width = 300, .banner_height = 40});
    // Whole numbers from the hook reach the plugin as floating point: 300 becomes 300.0.
    EXPECT_THAT(bench.trace(),
                EndsWith("load_banner(P,false,true,true,bottom,landscape,CUSTOM,300.0,40.0,0)"));
}

TEST(AdMob, AResumeRefreshesTheVideoFlagAndThePluginHearsNothingElse) {
    AdapterBench bench("admob");
    // Supplies a bridge so that a stray call to it would appear in the trace.
    bench.context.tolvikLib = &bench.host().plugin("tolvikLib");
    bench.setLoaded(true);
    auto& admob = bench.start();
    for (const auto event :
         {SystemEvent::applicationSuspend, SystemEvent::applicationResume, SystemEvent::applicationExit})
        admob.onSystemEvent(event);
    // Of the three events only the resume asks the plugin something, and its answer makes the
    // video count as ready.
    EXPECT_EQ(bench.trace(), "is_video_loaded()");
    EXPECT_TRUE(admob.is_rewarded_video_ready(fullHook));
}

TEST(Bridge, AdMobSpeaksInWordsOnWindows) {
    AdapterBench bench("admob", adapterSettings(Store::windows));
    // The bridge has a single Admob operation, so its replies share one entry and a newer question
    // replaces the older callback. The reference keeps showing the latest one.
    const auto& replies = bench.host().plugin("lib_tolvik_win").replies;
    auto& admob = bench.start();

    admob.load_interstitial(fullHook);
    EXPECT_THAT(bench.trace(),
                EndsWith("lib_tolvik_win.Admob(load_interstitial,P,production,child_directed,null)"));
    admob.show_interstitial(fullHook);
    EXPECT_THAT(bench.trace(), EndsWith("Admob(isLoaded,null,null,null,null)"));
    replies.at("Admob")(true);
    EXPECT_THAT(bench.trace(), EndsWith("Admob(show_interstitial)"));

    bench.settings.child_directed = false;
    // Changed in mid-test to show that the words are chosen for each call: production becomes
    // test, and dff fills a place that was null.
    bench.settings.ads_test_mode = bench.settings.dff = true;
    admob.load_banner(fullHook);
    EXPECT_THAT(bench.trace(), EndsWith("Admob(load_banner,P,test,no,dff,null,top)"));
    // Destroying a banner sends nothing over this bridge.
    admob.destroy_banner(fullHook);
    EXPECT_EQ(bench.trace(), "");

    admob.onSystemEvent(SystemEvent::applicationSuspend);
    EXPECT_EQ(bench.trace(), "lib_tolvik_win.Admob(on_pause)");
    admob.onSystemEvent(SystemEvent::applicationResume);
    EXPECT_EQ(bench.trace(),
              "lib_tolvik_win.Admob(on_resume); lib_tolvik_win.Admob(isVideoLoaded,null,null,null,null)");
    // This now answers isVideoLoaded, not the earlier isLoaded, and so sets the video flag.
    replies.at("Admob")(true);
    EXPECT_TRUE(admob.is_rewarded_video_ready(fullHook));
    admob.load_rewarded_video(fullHook);
    // When child_directed is off, a video load sends null in the place where a banner load sends
    // the word no.
    EXPECT_THAT(bench.trace(), EndsWith("Admob(load_video,P,test,null,dff)"));
    // Starting a load clears the flag that the reply had set, so an old yes cannot vouch for the
    // new video.
    EXPECT_FALSE(admob.is_rewarded_video_ready(fullHook));
    admob.onSystemEvent(SystemEvent::applicationExit);
    EXPECT_EQ(bench.trace(), "lib_tolvik_win.Admob(on_destroy)");
}

TEST(Bridge, AdMobAsksTheIosBridgeForASmartBanner) {
    Settings settings = adapterSettings(Store::itunes);
    settings.enterpriseBuild = false;
    AdapterBench bench("admob", settings);
    bench.context.tolvikLib = &bench.host().plugin("tolvikLib");
    bench.start().load_banner(fullHook);
    // Unlike on Windows, a suspend sends nothing over the iOS bridge, so the trace holds only the
    // banner.
    bench.adapter->onSystemEvent(SystemEvent::applicationSuspend);
    EXPECT_EQ(bench.trace(), "tolvikLib.Admob(load_banner,P,production,child_directed,smart_l,0,0)");
}

TEST(Bridge, ChartboostHasInterstitialsButNoVideosOnWindows) {
    AdapterBench bench("chartboost", adapterSettings(Store::windows));
    // Answers at once instead of through a kept reply, so isLoaded and the show that depends on it
    // fall within one call.
    bench.host().plugin("lib_tolvik_win").answers["Chartboost"] = [](auto&&...) { return Json(true); };
    auto& chartboost = bench.load();
    chartboost.init(fullInit);
    chartboost.load_interstitial(fullHook);
    EXPECT_EQ(bench.trace(), "#init; #interstitial_load; lib_tolvik_win.Chartboost(load)");
    chartboost.show_interstitial(fullHook);
    EXPECT_EQ(bench.trace(),
              "lib_tolvik_win.Chartboost(isLoaded); #interstitial_show; lib_tolvik_win.Chartboost(show)");

    // There is no bridge call for videos: the load itself reports noads, and the show is only
    // counted.
    chartboost.load_rewarded_video(fullHook);
    chartboost.show_rewarded_video(fullHook);
    EXPECT_EQ(bench.trace(), "#rewarded_load; #rewarded_noads; > video preload false; #rewarded_show");

    // The exit command is "destroy" here, while AdMob's is "on_destroy".
    const std::pair<SystemEvent, std::string> commands[] = {{SystemEvent::applicationSuspend, "on_pause"},
                                                            {SystemEvent::applicationResume, "on_resume"},
                                                            {SystemEvent::applicationExit, "destroy"}};
    for (const auto& [event, command] : commands) {
        chartboost.onSystemEvent(event);
        EXPECT_EQ(bench.trace(), "lib_tolvik_win.Chartboost(" + command + ")");
    }
}

TEST(Bridge, FyberUsesItOnWindowsAndIos) {
    for (const auto& [store, bridge] :
         {std::pair{Store::windows, "lib_tolvik_win"}, {Store::itunes, "tolvikLib"}}) {
        AdapterBench bench("fyber", adapterSettings(store));
        bench.host().plugin(bridge).answers["Fyber"] = [&](const Json& arguments, const Plugin::Reply&) {
            // Reports a loaded video from inside the init call, so the adapter must be listening
            // before it calls the bridge, or the report would be lost.
            if (arguments[0] == "init") bench.report("rewardedVideo", "loaded");
            return Json();
        };
        bench.load().init(fullInit);
        // The test never sets this pointer; by now the adapter has stored the store's bridge in
        // the shared context.
        EXPECT_EQ(bench.context.tolvikLib, &bench.host().plugin(bridge));
        EXPECT_EQ(bench.trace(),
                  fmt::format("#init; {}.Fyber(init,P,S); #rewarded_loaded; > video preload true", bridge));

        bench.adapter->load_banner({.yAlign = "bottom"});
        bench.adapter->onSystemEvent(SystemEvent::applicationExit);
        EXPECT_EQ(
            bench.trace(),
            fmt::format("#banner_load; {0}.Fyber(create_banner,bottom,landscape); {0}.Fyber(destroy_banner)",
                        bridge));
    }
}

TEST(AdColony, SplitsItsZonesAndWaitsWithTheTestModeOnIos) {
    AdapterBench bench("adcolony", adapterSettings(Store::itunes));
    // The empty part between the two commas is dropped, leaving three zones.
    bench.load().init({.pid = "P", .sid = "A,B,,C"});
    EXPECT_THAT(bench.trace(), EndsWith("init(P,[A,B,C],true,false)"));
    // On iOS the test mode is sent only after the plugin confirms the init; the Play build sends
    // it straight after.
    bench.report("init", "success");
    EXPECT_EQ(bench.trace(), "set_test_mode(false)");
}

TEST(Kidoz, ShowsALoadedBannerOnTheNextStep) {
    AdapterBench bench("kidoz");
    bench.start();
    // A failure beforehand must neither show a banner nor stop the later loaded one from showing.
    bench.report("banner", "failed");
    bench.report("banner", "loaded");
    EXPECT_THAT(bench.trace(), EndsWith("> banner show true"));
    // The message goes out at once, but the plugin call waits for one step.
    bench.wait(stepDuration);
    EXPECT_EQ(bench.trace(), "show_banner()");
}

TEST(Mobvista, KeepsItsAppKeyOutOfTheLog) {
    AdapterBench bench("mobvista");
    const auto panel = bench.load().test();
    bench.setLoaded(true);
    for (const auto& button : panel->children()) dynamic_cast<Button&>(*button).onRelease();
    bench.report("interstitial", "noads");

    // Collected before the trace() call below, which empties the record.
    const auto analytics = bench.host().eventsOfKind("analytics");
    // Proves that the key really reaches the plugin, so its absence elsewhere means something.
    EXPECT_THAT(bench.trace(), HasSubstr("init(test-pid,SECRET,"));
    EXPECT_THAT(toJsonText(analytics), Not(HasSubstr("SECRET")));
    // Makes sure the console has lines to check, since Each also passes on an empty list.
    EXPECT_THAT(bench.host().console, testing::Contains(StartsWith("MOBVISTA NATIVE ADS EVENT:")));
    EXPECT_THAT(bench.host().console, testing::Each(Not(HasSubstr("SECRET"))));

    // A bare word is not valid JSON, so the override is refused, and the error text must not
    // repeat the value.
    const auto setWithoutQuotes = [&] { overrideSetting(bench.settings, "mobvista_app_key", "SECRET"); };
    EXPECT_THAT(setWithoutQuotes, testing::ThrowsMessage<std::invalid_argument>(Not(HasSubstr("SECRET"))));
}

class VungleOnIos : public testing::Test {
protected:
    AdapterBench bench{"vungle", adapterSettings(Store::itunes)};
    // Must stay below bench, because members are initialised in order and this reference comes
    // from bench.start().
    ProviderLib& vungle = bench.start();

    /// What happens in the coming time.
    std::string during(Duration time) {
        // Drops earlier entries, so only what happens within the wait is returned.
        bench.trace();
        bench.wait(time);
        return bench.trace();
    }
};

TEST_F(VungleOnIos, AnswersAnUnansweredLoadAfterFifteenSeconds) {
    bench.setLoaded(true);
    vungle.load_interstitial(fullHook);
    EXPECT_EQ(during(14900ms), "");
    // The two waits reach 14.9 and then 15.1 seconds, on either side of the limit.
    EXPECT_EQ(during(200ms), "is_interstitial_loaded(S); > interstitial preload true");
    // The message comes from the timer and not from a plugin report, so it carries no event.
    EXPECT_FALSE(bench.sent.back()._event);
    // The check runs once and does not repeat.
    EXPECT_EQ(during(20s), "");
}

TEST_F(VungleOnIos, ASecondLoadRestartsTheCheckAndAFailureLeavesIt) {
    vungle.load_rewarded_video(fullHook);
    bench.wait(10s);
    vungle.load_rewarded_video({.sid = "other"});
    bench.report("rewardedVideo", "noads");
    // The second load at 10 seconds moves the check from 15 to 25. This wait ends at 24, past the
    // old time, and the noads report has not brought an answer forward.
    EXPECT_EQ(during(14s), "");
    // Covers 24 to 44 seconds, so the check at 25 falls inside it and asks about the second load's
    // sid.
    EXPECT_EQ(during(20s), "is_video_loaded(other); > video preload false");
}

TEST_F(VungleOnIos, ALoadedAdCancelsItsOwnCheckAndAnExitAll) {
    vungle.load_interstitial(fullHook);
    vungle.load_rewarded_video(fullHook);
    bench.report("rewardedVideo", "loaded");
    // Interstitials and videos have separate timers, so the loaded video leaves the interstitial's
    // check running.
    EXPECT_EQ(during(16s), "is_interstitial_loaded(S); > interstitial preload false");

    vungle.load_interstitial(fullHook);
    vungle.load_rewarded_video(fullHook);
    vungle.onSystemEvent(SystemEvent::applicationExit);
    EXPECT_EQ(during(16s), "");
}

TEST(Vungle, ChecksNothingOnAndroid) {
    AdapterBench bench("vungle");
    bench.start().load_interstitial(fullHook);
    // Longer than the fifteen seconds after which the iOS build would have asked.
    bench.wait(16s);
    EXPECT_THAT(bench.sent, IsEmpty());
}

}  // namespace
}  // namespace ashvolo
