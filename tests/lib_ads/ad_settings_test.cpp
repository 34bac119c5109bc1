/*
 * Follows ad settings from the server or the stored file to the ads that the game shows. A rig is
 * built with a document, a server or a folder, waitForFirstLoads lets settings load and networks
 * start, and watchInterstitial then names the ad that was served. The tests cover when a download
 * is due, which entries are kept, which ids the networks get, and what damaged text does. Anything
 * that must influence the loading, such as a stored file or a veto, has to be in place before
 * waitForFirstLoads.
 */
#include "mediation_rig.hpp"
#include "support/loopback_server.hpp"

namespace ashvolo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* endpoint = "/ads/get_settings_v3.php";
constexpr const char* settingsFile = "lib_ads_settings.json";
constexpr const char* builtInFirstAd = "101";

// Keeps the order of the map, which the callers compare as well.
std::vector<std::string> providersOf(const RoadMap& map) {
    std::vector<std::string> keys;
    for (const AdHook& hook : map.hooks()) keys.push_back(hook.p);
    return keys;
}

TEST(AdSettings, ADownloadServesAndIsKeptUntilTheNextIsDue) {
    LoopbackServer server;
    // The numbers come as texts and the placements with stray blanks and commas. The priority must
    // be stored as the number 4, and the ad must still find its placement.
    const Json document = adDocument({adEntry("vungle", "new", "interstitial", {{"pr", "4"}, {"v", "19"}})},
                                     {{"eu", 1}, {"h", " , change_ scene , menu"}});
    server.serve(endpoint, {.body = document.dump()});
    const TemporaryDirectory documents;
    // Each run is a new game over the same folder and server, so files and the count of requests
    // carry over. The time is that of the run's start, counted from testTime and not from the run
    // before.
    const auto runAt = [&](std::chrono::seconds time) {
        MediationRig rig(
            {.device = {
                 .time = testTime + time.count(), .documents = documents.path(), .server = server.url()}});
        rig.waitForFirstLoads();
        EXPECT_TRUE(rig.ads.context.lib_ads_utils.gdpr_request);
        EXPECT_EQ(rig.watchInterstitial(), "new");
        EXPECT_EQ(rig.file(settingsFile)["s"]["play"][0]["pr"], 4);
        return server.requests().size();
    };

    EXPECT_EQ(runAt(0s), 1u);
    EXPECT_EQ(server.requests().at(0),
              "/ads/get_settings_v3.php?app=ashvolo&store=play&version=18&app_version=1.27"
              "&app_version_string=1.27&build=1.0&api=33&as=0");
    // Due after 21,600 s: a start at 21,599 s uses the stored file and one at 21,600 s asks again.
    // The second request carries version 19, taken from the entry that the first one brought.
    EXPECT_EQ(runAt(6h - 1s), 1u);
    EXPECT_EQ(runAt(6h), 2u);
    EXPECT_THAT(server.requests().back(), HasSubstr("&version=19&"));
    // This start lies before the time of the last download. Without a check for that, the settings
    // would stay in use until the clock had caught up.
    EXPECT_EQ(runAt(0s), 3u) << "the clock was set back";
}

TEST(AdSettings, ABrokenConnectionLeavesTheStoredSettingsAndTheDownloadDue) {
    LoopbackServer server;
    server.serve(endpoint, {.body = adDocument({adEntry("admob", "new")}).dump(), .isCutShort = true});
    MediationRig rig(
        {.document = adDocument({adEntry("admob", "old", "interstitial", {{"v", "1 &app=other"}})}),
         .device = {.server = server.url()}});
    rig.waitForFirstLoads();
    EXPECT_EQ(rig.watchInterstitial(), "old");
    // Without last_update the next run tries again. An answer that arrives but is refused does set
    // it, as the tests further down expect.
    EXPECT_FALSE(rig.file("lib_ads_data.json").contains("last_update"));
    EXPECT_THAT(server.requests(), ElementsAre(HasSubstr("&version=0&")))
        << "a version is no way into the query";
}

TEST(AdSettings, AnAnswerPastTheByteCapIsNotReadAndOneOfManyKeysWithinItIs) {
    const std::string valid = adDocument({adEntry("admob", "A")}).dump();
    // Keys 0 to 19,999 take 188,890 bytes, so this body stays below the cap that the 300,000
    // blanks exceed. The document's opening brace is dropped below, which joins both parts into
    // one object.
    std::string manyKeys = "{";
    for (int key = 0; key < 20'000; ++key) manyKeys += '"' + std::to_string(key) + "\":0,";
    struct Case {
        std::string body;
        std::string firstAd;
    };

    LoopbackServer server;
    for (const auto& [body, firstAd] :
         {Case{valid + std::string(300'000, ' '), builtInFirstAd}, Case{manyKeys + valid.substr(1), "A"}}) {
        server.serve(endpoint, {.body = body});
        MediationRig rig({.device = {.server = server.url()}});
        rig.waitForFirstLoads();
        EXPECT_TRUE(rig.file("lib_ads_data.json").contains("last_update")) << "the answer never came";
        EXPECT_EQ(rig.watchInterstitial(), firstAd);
    }
}

TEST(AdSettings, KeysAreRemappedAndOnlyWhatTheBuildMayServeIsKept) {
    const Json document = adDocument({
        adEntry("chartboost", "A", "interstitial", {{"tid", 77}}),
        adEntry("chartboost", "B", "interstitial", {{"tid", ""}}),
        adEntry("superawesome", "C"),
        adEntry("superawesome2", "D"),
        adEntry("mobvista3", "E"),
        adEntry("admob", "F", "banner"),
    });
    MediationRig rig(
        {.document = document, .adjust = [](Settings& build) { build.banners_disabled = true; }});
    rig.waitForFirstLoads();
    const RoadMap& map = rig.ads.road_map(AdUnit::interstitial);
    // Entry A has a tid, which turns chartboost into tolvik with 77 as its pid. Of the two
    // superawesome entries the one written with a 2 is kept, under the plain name, and p_orig
    // remembers how it was written.
    ASSERT_THAT(providersOf(map), ElementsAre("tolvik", "superawesome"));
    EXPECT_EQ(map.hooks()[0].pid, "77");
    EXPECT_EQ(map.hooks()[1].p_orig, "superawesome2");
    // The banner was admob's one entry, so once it is dropped the network must not be started
    // either.
    EXPECT_FALSE(rig.initParams.contains("admob"));
}

TEST(AdSettings, TheLogNamesEachDroppedHookByItsOwnTypeFromTheLastToTheFirst) {
    const Json document = adDocument({
        adEntry("nowhere", "A", "native"),
        adEntry("admob", "B", "banner"),
        adEntry("vungle", "C", "rewarded_video"),
        adEntry("mobvista", "D"),
        adEntry("admob", "E"),
    });
    MediationRig rig({.document = document, .adjust = [](Settings& build) {
                          build.debug = true;
                          build.banners_disabled = true;
                      }});
    std::vector<std::string> vetoed;
    // Set before the loading, which is when the hooks are filtered. Recording the calls shows who
    // is asked at all, not just who is refused.
    rig.ads.check_provider_disabled = [&](const std::string& provider) {
        vetoed.push_back(provider);
        return provider == "vungle";
    };
    rig.waitForFirstLoads();

    std::vector<std::string> removals;
    // Cuts off whatever precedes the message in the line, so the comparison does not depend on it.
    for (const std::string& line : rig.host().console)
        if (const size_t at = line.find("removing hook"); at != std::string::npos)
            removals.push_back(line.substr(at));
    EXPECT_THAT(removals,
                ElementsAre("removing hook due to no provider lib: interstitial / mobvista_disabled",
                            "removing hook due to disabled provider: rewarded_video / vungle",
                            "removing hook due to disabled banners: banner / admob",
                            "removing hook due to no provider lib: native / nowhere"));
    // The veto comes last: entries without a library and disabled banners are gone before it is
    // asked, which leaves admob's interstitial and then vungle.
    EXPECT_THAT(vetoed, ElementsAre("admob", "vungle"));
    EXPECT_THAT(providersOf(rig.ads.road_map(AdUnit::interstitial)), ElementsAre("admob"));
}

TEST(AdSettings, EachNetworkStartsWithTheIdsItNeeds) {
    const Json document = adDocument({
        adEntry("admob", "banner", "banner"),
        adEntry("admob", "interstitial"),
        adEntry("admob", "video", "rewarded_video"),
        adEntry("adcolony", "app", "interstitial", {{"sid", "A"}, {"pr", 9}}),
        adEntry("adcolony", "other", "native", {{"sid", "B"}}),
        adEntry("appodeal", "key"),
        adEntry("appodeal", "key", "rewarded_video"),
    });
    MediationRig config({document});
    config.waitForFirstLoads();
    // Of admob's three ids the network starts with the interstitial's. For adcolony one app id
    // serves, but the zones of both entries are collected, across ad types.
    EXPECT_EQ(config.initParams["admob"].pid, "interstitial");
    EXPECT_EQ(config.initParams["adcolony"].pid, "app");
    EXPECT_THAT(config.initParams["adcolony"].sids, testing::Optional(ElementsAre("A", "B")));

    // In this mode appodeal is the one network started, and it gets the ad types of its entries as
    // a list.
    MediationRig appodeal({.document = document, .adjust = [](Settings& build) {
                               build.ads_provider_mode = AdsProviderMode::appodeal;
                           }});
    appodeal.waitForFirstLoads();
    EXPECT_THAT(appodeal.initParams, ElementsAre(testing::Key("appodeal")));
    EXPECT_THAT(appodeal.initParams["appodeal"].types,
                ElementsAre(AdType::interstitial, AdType::rewarded_video));
}

TEST(AdSettings, ParOnlyFillsWhatItsEntryLeavesOpen) {
    // par travels as JSON text inside the entry. The entry's own size wins over it, but a cap of
    // false counts as left open, so 2 is taken from par. The width "320" becomes a number.
    const Json par{{"yAlign", "bottom"}, {"size", "large"}, {"banner_width", "320"}, {"cap", 2}};
    const Json entry =
        adEntry("admob", "A", "banner", {{"par", par.dump()}, {"size", "small"}, {"cap", false}});
    const AdHook hook =
        readAdSettings(adDocument({entry}), {.targetPlatform = Store::play}).entries.at(0).hook;
    EXPECT_EQ(hook.yAlign, "bottom");
    EXPECT_EQ(hook.size, "small");
    EXPECT_EQ(hook.banner_width, 320);
    EXPECT_EQ(hook.cap, 2);
}

TEST(AdSettings, IdsFromParReachTheHookButNeitherTheRemappingNorTheNetworksStart) {
    const Json par{{"sid", "S"}, {"tid", "77"}};
    const Json entry = adEntry("chartboost", "A", "interstitial", {{"par", par.dump()}});
    const AdSettings::Entry read =
        readAdSettings(adDocument({entry}), {.targetPlatform = Store::play}).entries.at(0);
    // A tid in the entry itself would have made this tolvik. From par it reaches the hook but not
    // ids, so the provider keeps its name.
    EXPECT_EQ(read.hook.p, "chartboost");
    EXPECT_EQ(read.hook.sid, "S");
    EXPECT_EQ(read.hook.tid, "77");
    EXPECT_EQ(read.ids.sid, std::nullopt);
    EXPECT_EQ(read.ids.tid, std::nullopt);
}

struct HostileText {
    // Becomes part of the test's name, so it must be unique and consist of letters and digits.
    const char* name;
    std::string text;
    /// The first interstitial that the game gets with this text as its settings.
    const char* firstAd = builtInFirstAd;
};

std::vector<HostileText> hostileTexts() {
    // Puts the extra keys into the single ad entry, where withKeys below puts them beside the list
    // of stores.
    const auto withEntry = [](const Json& more) {
        return adDocument({adEntry("admob", "A", "interstitial", more)}).dump();
    };
    const auto withKeys = [](const Json& more) { return adDocument({adEntry("admob", "A")}, more).dump(); };
    // 100,000 characters, 50,000 levels deep, enough to exhaust the stack of a parser that
    // recurses without a limit.
    const std::string deep = std::string(50'000, '[') + std::string(50'000, ']');
    // The first group is refused as a whole, so the built-in settings serve. The next five are
    // valid documents that leave no ad to show, and the last three still serve A despite odd
    // values. The line between them is fine: a priority of "nan" refuses the document, whereas
    // 1e308 passes.
    return {
        {"Empty", ""},
        {"ErrorPage", "<html>502</html>"},
        {"CutShort", withKeys(Json::object()).substr(0, 90)},
        {"NoObject", "[1, null]"},
        {"Deep", deep},
        {"InvalidUtf8", "{\"a\": \"\xff\xfe\"}"},
        {"NumberOutOfRange", R"({"a": "ashvolo", "last_update": 1e999})"},
        {"WildTimes",
         R"({"last_update": -9223372036854775808, "last_suspend": "x", "prize": [1e300, {}, -1]})"},
        {"OtherGame", withKeys({{"a", "other"}})},
        {"NoStores", withKeys({{"s", "play"}})},
        {"ListIsNoList", withKeys({{"s", {{"play", {{"p", "admob"}}}}}})},
        {"EntryIsNoObject", adDocument({adEntry("admob", "A"), 7}).dump()},
        {"NoId", withEntry({{"pid", false}})},
        {"PriorityIsNoNumber", withEntry({{"pr", "nan"}})},
        {"CapIsNoNumber", withEntry({{"cap", Json::array()}})},

        {"EmptyList", adDocument({}).dump(), "nothing"},
        {"NoPlacements", withKeys({{"h", ",, ,"}}), "nothing"},
        {"ProviderIsAPath", withEntry({{"p", "../session.dat"}}), "nothing"},
        {"TypeIsNoText", withEntry({{"ty", {1, 2}}}), "nothing"},
        {"CapBelowZero", withEntry({{"cap", -1e300}}), "nothing"},
        {"HugeNumbers", withKeys({{"uh", 1e308}, {"tba", 1e308}, {"eu", 1e308}}), "A"},
        {"WrongTypes", withEntry({{"sid", {1}}, {"mid", {{"a", 1}}}, {"v", {2}}, {"par", 5}, {"pr", 1e308}}),
         "A"},
        {"DeepPar", withEntry({{"par", deep}}), "A"},
    };
}

class HostileAdText : public testing::TestWithParam<HostileText> {};

TEST_P(HostileAdText, AsAnAnswerIsStoredOnlyIfValidAndHarmsNothing) {
    LoopbackServer server;
    server.serve(endpoint, {.body = GetParam().text});
    MediationRig rig({.device = {.server = server.url()}});
    // Taken before the answer arrives, to show afterwards that the player's record was not
    // touched.
    const Json save = rig.file("session.dat");
    rig.waitForFirstLoads();

    EXPECT_EQ(rig.watchInterstitial(), GetParam().firstAd);
    // A document that is valid but serves nothing is stored too. Making one side a std::string
    // compares the characters instead of the pointers.
    EXPECT_EQ(rig.app.utils.persistence.fileExists(settingsFile),
              GetParam().firstAd != std::string(builtInFirstAd));
    EXPECT_EQ(rig.file("lib_ads_data.json")["last_update"], testTime + 5);
    EXPECT_EQ(rig.file("session.dat"), save);
}

TEST_P(HostileAdText, InEveryStateFileLeavesTheCoreWorking) {
    MediationRig rig({});
    // The same text goes into all three files, so each reader also meets content meant for
    // another.
    for (const char* name : {settingsFile, "lib_ads_data.json", "adid.json"})
        rig.engine().files.write(name, GetParam().text);
    rig.waitForFirstLoads();

    EXPECT_EQ(rig.watchInterstitial(), GetParam().firstAd);
    // The download is still due, whatever the text says about last_update. In WildTimes that is
    // the smallest 64-bit integer, from which a careless subtraction would overflow.
    EXPECT_EQ(rig.host().eventsOfKind("request").size(), 1u);
    // Even a refused file stays as it was, byte for byte.
    EXPECT_EQ(rig.engine().files.read(document(settingsFile)), GetParam().text);
}

// Runs both tests above once for each of the 23 texts, 46 runs in all, and names each run after
// its text.
INSTANTIATE_TEST_SUITE_P(AdSettings, HostileAdText, testing::ValuesIn(hostileTexts()),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace ashvolo
