// Drives all eighteen adapters through the same steps, against one table of what each must do.
#include <fmt/ranges.h>

#include "adapter_bench.hpp"
#include "core/common.hpp"
#include "lib_ads/test_devices.hpp"

namespace ashvolo {
namespace {

using Operation = ProviderLib::Operation;
using enum Operation;

/// The trace that each "type status" of the plugin leaves.
using Reports = std::map<std::string, std::string>;
using Report = Reports::value_type;

/// Where both have a report, the second holds.
Reports operator+(const Reports& first, Reports second) {
    // insert skips keys that are already there, so starting from second lets its rows win. In a
    // chain the last operand wins: interstitialLoads + Reports{{"interstitial noads",
    // failedSilently}} keeps failedSilently.
    second.insert(first.begin(), first.end());
    return second;
}

// Each of these is one analytics action followed by one event for the core, in that order. A trace
// with the two swapped does not match.
constexpr const char* onScreen = "#interstitial_displayed; > interstitial displayed";
constexpr const char* offScreen = "#interstitial_closed; > interstitial closed";
// The bench sends a reason with each report, so the lack of "+info" here means that the adapter
// keeps the reason to itself.
constexpr const char* failedSilently = "#interstitial_noads; > interstitial preload false";
constexpr const char* videoOnScreen = "#rewarded_displayed; > video displayed";

// Kept apart from the basics because fyber and unityads share only these rows and use other words
// for closing or clicking.
const Reports interstitialLoads{
    {"interstitial loaded", "#interstitial_loaded; > interstitial preload true"},
    {"interstitial noads", "#interstitial_noads; > interstitial preload false +info"}};
// These tables are built from one another at start-up, in the order they stand in. A table must
// come after those it is made of, and all of them before networks.
const Reports interstitialBasics =
    interstitialLoads +
    Reports{{"interstitial closed", offScreen}, {"interstitial clicked", "#interstitial_clicked"}};
// This and the next table differ only in the status by which the plugin says that the ad is on
// screen, "opened" or "displayed". The word a network does not use has no row, so the tests
// require it to leave no trace.
const Reports usualInterstitial = interstitialBasics + Reports{{"interstitial opened", onScreen}};
const Reports displayedInterstitial = interstitialBasics + Reports{{"interstitial displayed", onScreen}};

// A loaded banner is told to the core as show, not preload, and a failed one comes without its
// reason although the bench sent one.
const Reports usualBanner{{"banner loaded", "#banner_loaded; > banner show true"},
                          {"banner noads", "#banner_noads; > banner show false"},
                          {"banner clicked", "#banner_clicked"}};

// Finished, error and aborted all reach the core as playback_ended. Only the success flag tells
// whether the video was watched to its end; the analytics action keeps the finer difference.
const Report videoFinished{"rewardedVideo show_video_finished",
                           "#rewarded_finished; > video playback_ended true"};
const Report videoError{"rewardedVideo show_video_error", "#rewarded_error; > video playback_ended false"};
const Report videoAborted{"rewardedVideo show_video_aborted",
                          "#rewarded_aborted; > video playback_ended false"};
// Clicks go to analytics only, so no "> " part follows.
const Report videoClicked{"rewardedVideo clicked", "#rewarded_clicked"};
// What the full rewarded table and the tables of networks with other words for failure or clicks
// have in common. Unlike an interstitial, a rewarded video that fails to load gives the core no
// reason.
const Reports rewardedBasics{{"rewardedVideo loaded", "#rewarded_loaded; > video preload true"},
                             {"rewardedVideo noads", "#rewarded_noads; > video preload false"},
                             {"rewardedVideo show_video_started", videoOnScreen},
                             videoFinished};
const Reports usualRewarded = rewardedBasics + Reports{videoError, videoAborted, videoClicked};

// All that is expected of one network. The traces are compared as whole strings, so spacing, order
// and the "; " between entries count.
struct Expected {
    // Picks the adapter, its plugin and its event name in the bench, and ends the name of each
    // test. It must therefore be unique and consist of letters, digits and underscores.
    std::string key;
    // Words out of android, itunes, windows and other. They are searched for as substrings, so no
    // word may be part of another one.
    std::string builds;  ///< Those in which the network can be reached.
    bool hearsSystemEvents;
    // The trace of the first init with fullInit. The word DEVICES is replaced by the test device
    // list before the comparison.
    std::string start;
    /// Every load, show and hide that is offered, with all ids and with the ad loaded.
    std::map<Operation, std::string> calls;
    /// All loads and shows in turn, without any id and with nothing loaded.
    std::string callsWithoutIds;
    // A "type status" pair without a row must leave no trace at all. Each network needs a row for
    // "interstitial loaded", because the start test looks it up with at.
    Reports reports;
};

// P, S and T are the ids from fullInit and fullHook, so a trace shows which id goes where:
// adcolony loads with (S,P), admob with P alone. In callsWithoutIds, "#rewarded_show" with no
// show_video after it means that the attempt was counted but the plugin was not told to show. A
// new row gets all the tests below, and unless it reports like appodeal it also needs a row in
// pluginEvents of the bench.
const std::vector<Expected> networks{
    {.key = "adcolony",
     .builds = "android itunes",
     .hearsSystemEvents = true,
     .start = "SetDebugMode(true); #init; init(P,[S],true,false); set_test_mode(false)",
     .calls = {{load_interstitial, "#interstitial_load; load_interstitial(S,P)"},
               {show_interstitial, "#interstitial_show; show_interstitial()"},
               {load_rewarded_video, "#rewarded_load; load_video(S,P)"},
               {show_rewarded_video, "#rewarded_show; is_video_loaded(); show_video(S)"}},
     .callsWithoutIds = "#interstitial_show; show_interstitial(); #rewarded_show",
     .reports = usualInterstitial + usualRewarded + Reports{{"init success", "set_test_mode(false)"}}},
    {.key = "admob",
     .builds = "android itunes windows",
     .hearsSystemEvents = true,
     .start = "SetDebugMode(true); #init; init(S,true,false); set_test_devices(DEVICES)",
     .calls = {{load_interstitial, "#interstitial_load; load_interstitial(P,false,true,false)"},
               {show_interstitial, "#interstitial_show; is_interstitial_loaded(); show_interstitial()"},
               {load_rewarded_video, "#rewarded_load; load_video(P,false,true,false)"},
               {show_rewarded_video, "#rewarded_show; show_video()"},
               {load_banner,
                "#banner_load; load_banner(P,false,true,false,top,landscape,CALCULATED,480.0,50.0,0)"},
               {hide_banner, "hide_banner()"},
               {destroy_banner, "destroy_banner()"}},
     .callsWithoutIds = "#interstitial_show; is_interstitial_loaded(); #rewarded_show",
     .reports = usualInterstitial + usualBanner + rewardedBasics +
                Reports{videoError,
                        videoAborted,
                        {"rewardedVideo left_app", "#rewarded_clicked"},
                        {"native_ad loaded", "> native_ad preload true"},
                        {"native_ad noads", "> native_ad preload false +info"},
                        {"native_ad closed", "> native_ad closed"},
                        {"native_ad opened", "> native_ad displayed"}}},
    {.key = "applovin",
     .builds = "android itunes",
     .hearsSystemEvents = false,
     .start = "SetDebugMode(true); #init; init(true,false); set_test_mode(false)",
     .calls = {{load_interstitial, "#interstitial_load; load_interstitial(S)"},
               {show_interstitial, "#interstitial_show; show_interstitial()"},
               {load_rewarded_video, "#rewarded_load; load_video(S)"},
               {show_rewarded_video, "#rewarded_show; is_video_loaded(); show_video()"}},
     .callsWithoutIds =
         "#interstitial_load; load_interstitial(null); #interstitial_show; show_interstitial(); "
         "#rewarded_load; load_video(null); #rewarded_show; is_video_loaded()",
     .reports = displayedInterstitial + rewardedBasics +
                Reports{videoError,
                        videoClicked,
                        {"rewardedVideo show_video_cancelled",
                         "#rewarded_cancelled; > video playback_ended false"}}},
    {.key = "appodeal",
     .builds = "android itunes windows other",
     .hearsSystemEvents = false,
     .start = "#init; init({app_key:P,test_mode:false,auto_cache:true})",
     .calls = {{load_interstitial,
                "#interstitial_load; is_loaded(interstitial); > interstitial preload true"},
               {show_interstitial, "#interstitial_show; is_loaded(interstitial); show(interstitial)"},
               {load_rewarded_video, "#rewarded_load; is_loaded(rewardedVideo); > video preload true"},
               {show_rewarded_video, "#rewarded_show; is_loaded(rewardedVideo); show(rewardedVideo)"},
               {load_banner,
                "#banner_load; is_loaded(banner,{yAlign:top}); is_loaded(banner); show(banner,{yAlign:top}); "
                "> banner show true"},
               {hide_banner, "hide(banner)"}},
     .callsWithoutIds =
         "#interstitial_load; is_loaded(interstitial); > interstitial preload false; #interstitial_show; "
         "is_loaded(interstitial); #rewarded_load; is_loaded(rewardedVideo); > video preload false; "
         "#rewarded_show; is_loaded(rewardedVideo); #banner_load; is_loaded(banner,{yAlign:top}); > banner "
         "show false",
     .reports = {{"interstitial loaded", "#interstitial_loaded"},
                 {"interstitial failed", "#interstitial_noads"},
                 {"interstitial displayed", onScreen},
                 {"interstitial closed", offScreen},
                 {"interstitial clicked", "#interstitial_clicked"},
                 {"rewardedVideo loaded", "#rewarded_loaded"},
                 {"rewardedVideo failed", "#rewarded_noads"},
                 {"rewardedVideo playbackEnded", "#rewarded_finished; > video playback_ended true +data"},
                 {"rewardedVideo playbackBegan", videoOnScreen},
                 videoClicked,
                 {"banner loaded", "#banner_loaded"},
                 {"banner failed", "#banner_noads"},
                 {"banner clicked", "#banner_clicked"}}},
    {.key = "avocarrot",
     .builds = "android",
     .hearsSystemEvents = true,
     .start = "SetDebugMode(true); #init; init(false)",
     .calls = {{load_interstitial, "#interstitial_load; load_interstitial(P)"},
               {show_interstitial, "#interstitial_show; is_interstitial_ready(); show_interstitial()"},
               {load_rewarded_video, "#rewarded_load; load_video(P)"},
               {show_rewarded_video, "#rewarded_show; is_video_ready(); show_video()"},
               {load_banner, "#banner_load; load_banner(P,top,small)"},
               {hide_banner, "hide_banner()"}},
     .callsWithoutIds = "#interstitial_show; is_interstitial_ready(); #rewarded_show; is_video_ready()",
     .reports = displayedInterstitial + usualBanner + rewardedBasics + Reports{videoAborted, videoClicked}},
    {.key = "chartboost",
     .builds = "android itunes windows",
     .hearsSystemEvents = true,
     .start = "SetDebugMode(true); #init; init(P,S)",
     .calls = {{load_interstitial, "#interstitial_load; load()"},
               {show_interstitial, "isLoaded(); #interstitial_show; show()"},
               {load_rewarded_video, "#rewarded_load; load_video()"},
               {show_rewarded_video, "#rewarded_show; is_video_loaded(); show_video()"}},
     .callsWithoutIds = "#interstitial_load; load(); isLoaded(); #interstitial_show; #rewarded_load; "
                        "load_video(); #rewarded_show; is_video_loaded()",
     .reports = usualInterstitial + usualRewarded + Reports{{"interstitial noads", failedSilently}}},
    {.key = "fyber",
     .builds = "android itunes windows",
     .hearsSystemEvents = true,
     .start = "SetDebugMode(true); #init; init(P,S)",
     .calls = {{load_interstitial, "#interstitial_load; load_interstitial()"},
               {show_interstitial, "#interstitial_show; show_interstitial()"},
               {load_rewarded_video, "#rewarded_load; load_video()"},
               {show_rewarded_video, "#rewarded_show; show_video()"},
               {load_banner, "#banner_load; load_banner(top,landscape)"},
               {hide_banner, "hide_banner()"},
               {destroy_banner, "destroy_banner()"}},
     .callsWithoutIds =
         "#interstitial_load; load_interstitial(); #interstitial_show; show_interstitial(); #rewarded_load; "
         "load_video(); #rewarded_show; show_video(); #banner_load; load_banner(top,landscape)",
     .reports =
         interstitialLoads + usualBanner + rewardedBasics +
         Reports{videoError,
                 videoAborted,
                 {"interstitial displayed", onScreen},
                 {"interstitial show_interstitial_closed", offScreen},
                 {"interstitial show_interstitial_error", "#interstitial_error; > interstitial closed"},
                 {"interstitial show_interstitial_clicked", "#interstitial_clicked"}}},
    {.key = "inmobi",
     .builds = "android itunes",
     .hearsSystemEvents = true,
     .start = "SetDebugMode(true); #init; init(ACCOUNT,true,0)",
     .calls = {{load_interstitial, "#interstitial_load; load_interstitial(P)"},
               {show_interstitial, "#interstitial_show; show_interstitial(P)"},
               {load_rewarded_video, "#rewarded_load; load_video(P)"},
               {show_rewarded_video, "#rewarded_show; is_video_loaded(P); show_video(P)"},
               {load_banner, "#banner_load; load_banner(P,top)"},
               {hide_banner, "hide_banner()"}},
     .callsWithoutIds = "#interstitial_show; #rewarded_show",
     .reports = usualInterstitial + usualBanner + usualRewarded},
    {.key = "ironsource",
     .builds = "android itunes",
     .hearsSystemEvents = true,
     .start = "SetDebugMode(true); #init; init(P,true,false)",
     .calls = {{load_interstitial, "#interstitial_load; load_interstitial()"},
               {show_interstitial, "#interstitial_show; is_interstitial_loaded(); show_interstitial(S)"},
               {load_rewarded_video,
                "#rewarded_load; is_video_loaded(); #rewarded_loaded; > video preload true"},
               {show_rewarded_video, "#rewarded_show; is_video_loaded(); show_video(S)"}},
     .callsWithoutIds = "#interstitial_load; load_interstitial(); #interstitial_show; "
                        "is_interstitial_loaded(); #rewarded_load; is_video_loaded(); #rewarded_noads; > "
                        "video preload false; #rewarded_show; is_video_loaded()",
     .reports =
         usualInterstitial +
         Reports{
             videoFinished, videoError, videoAborted, videoClicked, {"rewardedVideo opened", videoOnScreen}}},
    {.key = "kidoz",
     .builds = "android itunes",
     .hearsSystemEvents = false,
     .start = "SetDebugMode(true); #init; init(P,S)",
     .calls = {{load_interstitial, "#interstitial_load; load_interstitial()"},
               {show_interstitial, "#interstitial_show; show_interstitial()"},
               {load_rewarded_video, "#rewarded_load; load_video()"},
               {show_rewarded_video, "#rewarded_show; is_video_loaded(); show_video()"}},
     .callsWithoutIds = "#interstitial_load; load_interstitial(); #interstitial_show; show_interstitial(); "
                        "#rewarded_load; load_video(); #rewarded_show; is_video_loaded()",
     .reports = {{"interstitial loaded", "#interstitial_loaded; > interstitial preload true"},
                 {"interstitial failed", failedSilently},
                 {"interstitial closed", offScreen},
                 {"interstitial displayed", onScreen},
                 {"banner loaded", "#banner_loaded; > banner show true"},
                 {"banner failed", "#banner_noads; > banner show false"},
                 {"panelView loaded", "#panel_loaded; > panel preload true"},
                 {"panelView failed", "#panel_noads; > panel preload false"},
                 {"panelView closed", "#panel_closed; > panel closed"},
                 {"panelView displayed", "#panel_displayed; > panel displayed"},
                 {"rewardedVideo loaded", "#rewarded_loaded; > video preload true"},
                 {"rewardedVideo failed", "#rewarded_noads; > video preload false"},
                 {"rewardedVideo reward", "#rewarded_finished; > video playback_ended true"},
                 {"rewardedVideo closed", "#rewarded_closed; > video closed"},
                 {"rewardedVideo displayed", videoOnScreen}}},
    {.key = "mobvista",
     .builds = "android itunes",
     .hearsSystemEvents = true,
     .start = "SetDebugMode(true); #init; init(P,SECRET,true,false)",
     .calls = {{load_interstitial, "#interstitial_load; load_interstitial(S)"},
               {show_interstitial, "#interstitial_show; show_interstitial()"},
               {load_video, "#video_load; load_skippable_video(S)"},
               {show_video, "#video_show; show_skippable_video()"},
               {load_rewarded_video, "#rewarded_load; load_video(S)"},
               {show_rewarded_video, "#rewarded_show; is_video_loaded(S); show_video(T,S)"}},
     .callsWithoutIds =
         "#interstitial_show; show_interstitial(); #video_show; show_skippable_video(); #rewarded_show",
     .reports = usualInterstitial + usualRewarded},
    {.key = "mytarget",
     .builds = "android itunes",
     .hearsSystemEvents = true,
     .start = "SetDebugMode(true); #init; init(true,false)",
     .calls = {{load_interstitial, "#interstitial_load; load_interstitial(S)"},
               {show_interstitial, "#interstitial_show; show_interstitial()"},
               {load_rewarded_video, "#rewarded_load; load_video(S)"},
               {show_rewarded_video, "#rewarded_show; show_video()"},
               {load_banner, "#banner_load; load_banner(S,top)"},
               {hide_banner, "hide_banner()"}},
     .callsWithoutIds = "#interstitial_show; show_interstitial(); #rewarded_show",
     .reports = usualInterstitial + usualBanner + usualRewarded},
    {.key = "onemobile",
     .builds = "android",
     .hearsSystemEvents = true,
     .start = "SetDebugMode(true); #init; init(P)",
     .calls = {{load_interstitial, "#interstitial_load; load_interstitial(P,S)"},
               {show_interstitial, "#interstitial_show; show_interstitial()"},
               {load_banner, "#banner_load; load_banner(P,S,top,small)"},
               {hide_banner, "hide_banner()"}},
     .callsWithoutIds = "#interstitial_show; show_interstitial()",
     .reports = usualInterstitial + usualBanner},
    {.key = "smaato",
     .builds = "android",
     .hearsSystemEvents = true,
     .start = "SetDebugMode(true); #init; init(P)",
     .calls = {{load_interstitial, "#interstitial_load; load_interstitial(P,S)"},
               {show_interstitial, "#interstitial_show; show_interstitial()"},
               {load_video, "#video_load; load_skippable_video(P,S)"},
               {show_video, "#video_show; show_skippable_video()"},
               {load_rewarded_video, "#rewarded_load; load_video(P,S)"},
               {show_rewarded_video, "#rewarded_show; show_video()"},
               {load_banner, "#banner_load; load_banner(P,S,top,small)"},
               {hide_banner, "hide_banner()"}},
     .callsWithoutIds =
         "#interstitial_show; show_interstitial(); #video_show; show_skippable_video(); #rewarded_show",
     .reports = usualInterstitial + usualBanner + usualRewarded},
    {.key = "startapp",
     .builds = "android",
     .hearsSystemEvents = true,
     .start = "SetDebugMode(true); #init; init(P)",
     .calls = {{load_interstitial, "#interstitial_load; load_interstitial()"},
               {show_interstitial, "#interstitial_show; show_interstitial()"},
               {load_rewarded_video, "#rewarded_load; load_video()"},
               {show_rewarded_video, "#rewarded_show; is_video_loaded(); show_video()"},
               {load_banner, "#banner_load; load_banner(top)"},
               {hide_banner, "hide_banner()"}},
     .callsWithoutIds =
         "#interstitial_load; load_interstitial(); #interstitial_show; show_interstitial(); #rewarded_load; "
         "load_video(); #rewarded_show; is_video_loaded(); #banner_load; load_banner(top)",
     .reports = usualInterstitial + usualBanner + usualRewarded},
    {.key = "superawesome",
     .builds = "android itunes",
     .hearsSystemEvents = false,
     .start = "SetDebugMode(true); #init; init(); set_test_mode(false)",
     .calls = {{load_interstitial, "#interstitial_load; load_interstitial(P)"},
               {show_interstitial, "#interstitial_show; show_interstitial(P)"},
               {load_video, "#interstitial_load; load_skippable_video(P)"},
               {show_video, "#interstitial_show; show_skippable_video(P)"},
               {load_rewarded_video, "#rewarded_load; load_video(P)"},
               {show_rewarded_video, "#rewarded_show; is_video_loaded(P); show_video(P)"}},
     .callsWithoutIds = "",
     .reports = displayedInterstitial + rewardedBasics + Reports{videoError, videoClicked}},
    {.key = "unityads",
     .builds = "android itunes",
     .hearsSystemEvents = false,
     .start = "SetDebugMode(true,false); #init; init(P,false,true,false)",
     .calls = {{load_video, "#interstitial_load; load_skippable_video(S)"},
               {show_video, "#interstitial_show; is_skippable_video_loaded(S); show_skippable_video(S)"},
               {load_rewarded_video, "#rewarded_load; load_video(S)"},
               {show_rewarded_video, "#rewarded_show; is_video_loaded(S); show_video(S)"}},
     .callsWithoutIds = "#interstitial_load; #interstitial_show; #rewarded_load; #rewarded_show",
     .reports = interstitialLoads + rewardedBasics +
                Reports{videoAborted,
                        {"interstitial noads", failedSilently},
                        {"interstitial finished", offScreen},
                        {"interstitial displayed", onScreen}}},
    {.key = "vungle",
     .builds = "android itunes",
     .hearsSystemEvents = true,
     .start = "SetDebugMode(true); #init; init(P,[S],true,false,true)",
     .calls = {{load_interstitial, "#interstitial_load; load_interstitial(S)"},
               {show_interstitial, "#interstitial_show; show_interstitial(S)"},
               {load_rewarded_video, "#rewarded_load; load_video(S)"},
               {show_rewarded_video, "#rewarded_show; is_video_loaded(S); show_video(S)"}},
     .callsWithoutIds = "#interstitial_load; #interstitial_show; #rewarded_load; #rewarded_show",
     .reports = usualInterstitial + usualRewarded},
};

using Call = std::pair<Operation, void (ProviderLib::*)(const AdHook&)>;

// The order matters, because callsWithoutIds holds the traces of these calls run together in this
// order. Each load stands before its show. The operation and the method in a pair must belong
// together: the first is asked about, the second is called.
const std::vector<Call> loadsAndShows{
    {load_interstitial, &ProviderLib::load_interstitial},
    {show_interstitial, &ProviderLib::show_interstitial},
    {load_video, &ProviderLib::load_video},
    {show_video, &ProviderLib::show_video},
    {load_rewarded_video, &ProviderLib::load_rewarded_video},
    {show_rewarded_video, &ProviderLib::show_rewarded_video},
    {load_banner, &ProviderLib::load_banner},
};
// Run after the loads and shows, so a banner has been asked for before it is hidden or destroyed.
// No network above lists a panel call, so the three panel entries check that none is offered, not
// even by kidoz, which does translate panel reports.
const std::vector<Call> otherCalls{
    {hide_banner, &ProviderLib::hide_banner}, {destroy_banner, &ProviderLib::destroy_banner},
    {load_panel, &ProviderLib::load_panel},   {show_panel, &ProviderLib::show_panel},
    {hide_panel, &ProviderLib::hide_panel},
};

// Calls what the adapter offers, skips the rest, and gives one trace for the whole run. The
// adapter must have been made by load or start, as it is dereferenced here.
std::string runLoadsAndShows(AdapterBench& bench, const AdHook& hook) {
    // In the call below the dereference binds first: the unique_ptr is followed to the adapter,
    // and the method pointer is then applied to that.
    for (const auto& [operation, call] : loadsAndShows)
        if (bench.adapter->offers(operation)) (*bench.adapter.*call)(hook);
    return bench.trace();
}

// The parameter is an index into networks. Each test gets a bench of its own, so no ad state or
// trace carries over from one test to the next.
class EveryAdapter : public testing::TestWithParam<size_t> {
protected:
    const Expected& expected = networks[GetParam()];
    // Must be declared after expected, whose key it reads. The adapter itself is not made yet,
    // which lets a test prepare the plugin's answers first.
    AdapterBench bench{expected.key};
};

TEST_P(EveryAdapter, StartsItsPluginOnce) {
    std::string start = expected.start;
    // Cuts the text off at the word and puts the closing bracket back, so
    // set_test_devices(DEVICES) becomes set_test_devices([a,b]) for devices a and b. This works
    // only while the word is the last argument of the last call. The play list fits because the
    // bench builds for that store by default.
    if (const size_t at = start.find("DEVICES"); at != start.npos)
        start = start.substr(0, at) + fmt::format("[{}])", fmt::join(TEST_DEVICES.play, ","));

    // Uses load and not start, which would throw away the very trace that is compared here.
    bench.load().init(fullInit);
    EXPECT_EQ(bench.trace(), start);
    EXPECT_TRUE(bench.printed("init"));

    // A second init must not reach the plugin again. The report after it shows that the adapter
    // does not listen twice either: with two listeners the row would appear doubled in the trace.
    bench.adapter->init(fullInit);
    EXPECT_EQ(bench.trace(), "");
    bench.report("interstitial", "loaded");
    EXPECT_EQ(bench.trace(), expected.reports.at("interstitial loaded"));
}

TEST_P(EveryAdapter, PassesItsOperationsOn) {
    ProviderLib& adapter = bench.start();
    EXPECT_TRUE(adapter.offers(init));
    EXPECT_EQ(adapter.offers(onSystemEvent), expected.hearsSystemEvents);
    // The readiness question has to be offered exactly where a rewarded video can be shown, so the
    // table needs no column for it.
    EXPECT_EQ(adapter.offers(is_rewarded_video_ready), expected.calls.contains(show_rewarded_video));

    // Makes the ad loaded in both senses, since some adapters ask the plugin before a show and
    // others rely on its last report. Without either one, some of the shows below would be held
    // back.
    bench.setLoaded(true);
    bench.report("rewardedVideo", "loaded");
    // Drops the trace of the report, which would otherwise be counted as part of the first call.
    bench.trace();
    for (const auto& calls : {loadsAndShows, otherCalls})
        for (const auto& [operation, call] : calls) {
            // An assertion that ends the test, because an operation offered without a row would
            // make the at below throw. It works both ways: a listed operation that is not offered
            // fails as well.
            ASSERT_EQ(adapter.offers(operation), expected.calls.contains(operation));
            if (!adapter.offers(operation)) continue;
            (adapter.*call)(fullHook);
            // Reading the trace also empties it, so each call is judged alone. The adapter stays
            // the same throughout, and so does what earlier calls left in it.
            EXPECT_EQ(bench.trace(), expected.calls.at(operation));
        }
}

TEST_P(EveryAdapter, HoldsBackWhatLacksAnIdOrAnAd) {
    // Set before the start, so that a question asked as early as init is answered with no as well.
    bench.setLoaded(false);
    bench.start();
    // Only the hook lacks ids; init had them all from start. Chartboost needs none to load but
    // must not show, so its trace has load() and isLoaded() but no show(). For superawesome every
    // call needs an id, so the trace is empty.
    EXPECT_EQ(runLoadsAndShows(bench, {}), expected.callsWithoutIds);
}

// Covers the two ways in which adapters judge readiness, by asking the plugin and by remembering
// its reports, and checks that each follows its own source and not the other.
TEST_P(EveryAdapter, KnowsWhetherAVideoIsReady) {
    ProviderLib& adapter = bench.start();
    // Passes without a check for a network that has no rewarded video, such as onemobile.
    if (!adapter.offers(is_rewarded_video_ready)) return;
    // A show that goes straight to show_video() has asked nothing, so such an adapter must go by
    // the reports; admob is one. Vungle calls is_video_loaded(S) first and so counts as asking.
    // The text has to match exactly, so any argument to show_video would also put a network among
    // those that ask.
    const bool believesReports = expected.calls.at(show_rewarded_video) == "#rewarded_show; show_video()";

    // The plugin would say yes but has reported nothing yet, so only the adapters that ask may
    // call the video ready.
    bench.setLoaded(true);
    EXPECT_EQ(adapter.is_rewarded_video_ready(fullHook), !believesReports);
    // Now the other way round: the plugin answers no after it has reported a loaded video, so only
    // the adapters that believe reports may call it ready.
    bench.setLoaded(false);
    bench.report("rewardedVideo", "loaded");
    EXPECT_EQ(adapter.is_rewarded_video_ready(fullHook), believesReports);
    // Showing uses the video up. An adapter that goes by reports must forget the loaded one here,
    // while the others still get a no from the plugin.
    adapter.show_rewarded_video(fullHook);
    EXPECT_FALSE(adapter.is_rewarded_video_ready(fullHook));
    // A later failure must take back what the loaded report before it had set.
    bench.report("rewardedVideo", "loaded");
    bench.report("rewardedVideo", "noads");
    EXPECT_FALSE(adapter.is_rewarded_video_ready(fullHook));
}

// Sends every combination of the types and statuses known to any network, not just the rows of
// this one. A report in another network's words must leave no trace, for example "panelView
// loaded" sent to an adapter other than kidoz.
TEST_P(EveryAdapter, TranslatesItsOwnReportsAndNoOthers) {
    std::set<std::string> types, statuses;
    for (const Expected& network : networks)
        for (const auto& [report, trace] : network.reports) {
            // A row key is split at its space: "rewardedVideo clicked" gives the type
            // "rewardedVideo" and the status "clicked". Neither part may contain a space itself.
            types.insert(common::split(report, " ").front());
            statuses.insert(common::split(report, " ").back());
        }

    bench.start();
    for (const std::string& type : types)
        for (const std::string& status : statuses) {
            // One adapter takes all the reports in turn, so a row has to hold whatever was
            // reported before it.
            const Json report = bench.report(type, status);
            const auto row = expected.reports.find(type + " " + status);
            // The report is printed on failure, as the trace alone would not tell which
            // combination went wrong.
            EXPECT_EQ(bench.trace(), row == expected.reports.end() ? "" : row->second) << report;
            // Each event for the core must carry the plugin's own event unchanged. Reports that
            // only reach analytics send none, so the loop then checks nothing. The exchange
            // empties the list for the next report.
            for (const AdEvent& event : std::exchange(bench.sent, {})) EXPECT_EQ(*event._event, report);
        }

    bench.report("interstitial", "loaded", "somebody else");
    // The other adapters must ignore a report that names a different provider. Kidoz reacts
    // whatever the name, and for appodeal the bench sends no provider at all, since the report
    // comes through the init callback.
    const bool takesAnyProvider = expected.key == "kidoz" || expected.key == "appodeal";
    EXPECT_EQ(bench.trace().empty(), !takesAnyProvider);
}

// Tries each network in different stores and build kinds, and compares whether any plugin got
// loaded with the words in builds.
TEST_P(EveryAdapter, ReachesItsNetworkInTheRightBuilds) {
    // Needs a new bench for each try, because the settings are fixed when a bench is made. The one
    // in the fixture is not used here.
    const auto isReached = [&](Store store, bool enterpriseBuild) {
        Settings settings = adapterSettings(store);
        settings.enterpriseBuild = enterpriseBuild;
        AdapterBench build(expected.key, settings);
        build.start();
        // The trace is ignored. The calls are made so that a plugin which is loaded only at the
        // first ad request is noticed too.
        runLoadsAndShows(build, fullHook);
        return !build.host().loadedPlugins.empty();
    };
    const auto isListed = [&](std::string_view build) {
        return expected.builds.find(build) != std::string::npos;
    };

    // All three stores stand for "android", so a network must be reached in every one of them or
    // in none.
    for (const Store store : {Store::play, Store::amazon, Store::huawei})
        EXPECT_EQ(isReached(store, true), isListed("android"));
    EXPECT_EQ(isReached(Store::itunes, true), isListed("itunes"));
    EXPECT_EQ(isReached(Store::windows, false), isListed("windows"));
    // Without enterpriseBuild these two stores count as "other", even for a network that lists
    // android or itunes. Only appodeal lists that word, so for the rest neither init nor any load
    // or show may bring a plugin in.
    for (const Store store : {Store::play, Store::itunes})
        EXPECT_EQ(isReached(store, false), isListed("other"));
    // This store counts as "other" even with enterpriseBuild set.
    EXPECT_EQ(isReached(Store::sorvanti, true), isListed("other"));
}

// The range stops before networks.size(), so it yields exactly the valid indices and follows the
// table as it grows. With the key as suffix a test is called, for example,
// Networks/EveryAdapter.StartsItsPluginOnce/admob, which lets a filter pick one network.
INSTANTIATE_TEST_SUITE_P(Networks, EveryAdapter, testing::Range(size_t{0}, networks.size()),
                         [](const auto& info) { return networks[info.param].key; });

}  // namespace
}  // namespace ashvolo
