/*
 * These tests run the whole game against a recording host and check which ad plugins are loaded,
 * what they are told and which addresses are asked. The fixture `PlayBuild` puts the test in the
 * place of the ad networks: `report` feeds their events into the engine, `enterHubFromHome` gives
 * the game a chance to show an ad, and `calls` returns what the plugins were told since it was
 * last asked. Its tests are therefore sequences, in which each expectation depends on the time and
 * the reports before it.
 */
#include "app/scene_list.hpp"
#include "simulator/recording_host.hpp"
#include "support/loopback_server.hpp"
#include "support/test_game.hpp"

namespace ashvolo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Matches on parts of a plugin's name, so that one match covers every network below the `lib_ads`
// prefix.
auto isAdPlugin() {
    return testing::AnyOf(HasSubstr("lib_ads"), HasSubstr("nativeutils"), HasSubstr("tolvikLib"));
}

TEST(Advertising, ThePremiumBuildAsksNoServerAndLoadsNoAdPluginInTenMinutes) {
    TestGame game;
    for (int minute = 0; minute < 10; ++minute) {
        game.wait(1min);
        EXPECT_FALSE(game.app().lib_ads->show_interstitial("change_scene", false, true));
        // Time also passes while the game is suspended, so each round gives a return after two
        // hours as well as a scene change as an occasion for an ad.
        game.engine().sendSystemEvent(SystemEvent::applicationSuspend);
        game.skip(2h);
        game.engine().sendSystemEvent(SystemEvent::applicationResume);
    }
    // No request of any kind is allowed here, not just none for ads.
    EXPECT_THAT(game.host().eventsOfKind("request"), IsEmpty());
    EXPECT_THAT(game.host().loadedPlugins, testing::Not(Contains(isAdPlugin())));
}

TEST(Advertising, AStoreBuildOnADeviceStartsItsAds) {
    TestGame game({}, {.store = "play"});
    game.wait(16s);
    const auto asksForAdSettings = [](const Json& request) {
        return toText(request["url"]).starts_with("https://apps.tolvik.invalid/ads/get_settings_v3.php?");
    };
    EXPECT_TRUE(std::ranges::any_of(game.host().eventsOfKind("request"), asksForAdSettings));
    EXPECT_THAT(game.host().loadedPlugins, Contains(isAdPlugin()));
}

/// A "play" build on an Android phone. The test speaks for the networks' plugins.
class PlayBuild : public testing::Test {
protected:
    static constexpr std::string_view pluginPrefix = "plugin.tolvik.lib_ads.";

    /// What the networks' plugins were told since the last call, as "network.call(first argument)".
    std::vector<std::string> calls() {
        std::vector<std::string> lines;
        for (const Json& event : game.host().eventsOfKind("plugin")) {
            const std::string plugin = event["plugin"], call = event["call"];
            // Settings are left out so that the expected lists hold only the calls that start,
            // load, query or show an ad.
            const bool isSetting = call.starts_with("set_") || call == "SetDebugMode";
            if (!plugin.starts_with(pluginPrefix) || isSetting) continue;
            lines.push_back(fmt::format("{}.{}({})", plugin.substr(pluginPrefix.size()), call,
                                        event["args"].empty() ? "" : toText(event["args"][0])));
        }
        // This clears events of every kind, not only the plugin calls. Whatever else a test wants
        // from the host's events it must read before it calls this.
        game.host().events.clear();
        return lines;
    }

    void report(const std::string& network, const std::string& status) {
        // A network that is not in this map makes `at` throw, so a test that reports for another
        // one needs an entry here first.
        const std::map<std::string, std::string> eventNames{
            {"admob", "AdmobEvent"}, {"applovin", "ApplovinEvent"}, {"vungle", "VungleEvent"}};
        game.engine().dispatchEvent({{"name", eventNames.at(network)},
                                     {"provider", network},
                                     {"type", "interstitial"},
                                     {"status", status}});
    }

    void enterHubFromHome() {
        // Leaving from the home scene each time makes every call the same change of scene, even
        // when the game already stands in the office.
        if (game.scene() != homeScene) game.enter(homeScene);
        game.enter("office");
    }

    void SetUp() override {
        game.host().plugin("plugin.tolvik.nativeutils").answers["getStoredAdvertisingId"] = [](auto&&...) {
            return Json("an-advertising-id");
        };
        game.host().plugin("plugin.tolvik.lib_ads.admob").answers["is_interstitial_loaded"] =
            [](const Json&, const Plugin::Reply& reply) {
                // The answer goes through the callback, and the call itself returns null.
                reply(true);
                return Json();
            };
    }

    // Declared before `game`, whose initializer needs the address; it also outlives the game that
    // sends requests to it.
    LoopbackServer server;
    TestGame game{{.server = server.url()}, {.store = "play"}};
};

TEST_F(PlayBuild, WalksADownloadedWaterfallThroughAFailureItsCapsAndItsShows) {
    // The networks are tried by rising `pr`, not in list order: applovin (1), vungle (2), admob
    // (3). Smaato has the lowest, 0.5, but gets no call at all in this store. Some numbers are
    // given as text, and both forms must be read.
    server.serve("/ads/get_settings_v3.php", {R"({
        "a": "ashvolo", "uh": "6", "h": "change_scene", "tba": "20", "s": {"play": [
            {"p": "admob", "pid": "unit", "sid": "admob-app", "pr": 3, "ty": "interstitial", "cap": "1"},
            {"p": "smaato", "pid": "not-in", "sid": "this-store", "pr": 0.5, "ty": "interstitial"},
            {"p": "vungle", "pid": "vungle-app", "sid": "spot", "pr": "2", "ty": "interstitial", "cap": "1", "s": 1},
            {"p": "applovin", "pid": "-", "sid": "zone", "pr": 1, "ty": "interstitial", "cap": "1"}]}})"});
    game.wait(30s);
    EXPECT_THAT(calls(), ElementsAre("admob.init(admob-app)", "applovin.init(false)",
                                     "vungle.init(vungle-app)", "applovin.load_interstitial(zone)"));

    report("applovin", "noads");
    EXPECT_THAT(calls(), ElementsAre("vungle.load_interstitial(spot)"));
    report("vungle", "loaded");
    enterHubFromHome();
    EXPECT_THAT(calls(), ElementsAre("vungle.show_interstitial(spot)"));

    // The first network has just failed and the second has reached its cap.
    report("vungle", "closed");
    game.wait(6s);
    EXPECT_THAT(calls(), ElementsAre("admob.load_interstitial(unit)"));
    report("admob", "loaded");
    enterHubFromHome();
    EXPECT_THAT(calls(), IsEmpty()) << "too soon after the last ad";
    // With the 6 s already waited, this makes 20 s since the vungle ad closed, and the entry that
    // was refused before now shows the ad.
    game.wait(14s);
    enterHubFromHome();
    EXPECT_THAT(calls(), ElementsAre("admob.is_interstitial_loaded()", "admob.show_interstitial()"));

    // With every cap reached, a new cycle begins.
    report("admob", "closed");
    game.wait(11s);
    // The new cycle starts at vungle, although applovin has the lower `pr`: its last report was a
    // failure.
    EXPECT_THAT(calls(), ElementsAre("vungle.load_interstitial(spot)"));
}

// The server is given nothing to serve, so the request for settings goes out and the game must
// then manage with ids of its own.
TEST_F(PlayBuild, FallsBackOnAdMobWhenOurServerHasNeitherSettingsNorAds) {
    game.wait(30s);
    EXPECT_THAT(server.requests(), Contains(testing::StartsWith("/ads/get_settings_v3.php?")));
    EXPECT_THAT(calls(), ElementsAre("admob.init(ca-app-pub-0000000000000000~0000000010)",
                                     "admob.load_interstitial(ca-app-pub-0000000000000000/0000000011)"));

    report("admob", "loaded");
    enterHubFromHome();
    EXPECT_THAT(calls(), IsEmpty()) << "the first chance of a run is not taken";
    game.skip(2min);
    enterHubFromHome();
    EXPECT_THAT(calls(), ElementsAre("admob.is_interstitial_loaded()", "admob.show_interstitial()"));
}

}  // namespace
}  // namespace ashvolo
