// The real adapters behind the real core, in a whole store build.
#include "simulator/recording_host.hpp"
#include "support/loopback_server.hpp"
#include "support/test_game.hpp"

namespace ashvolo {
namespace {

// Runs a whole game against a local settings server and follows its choice of ad network through a
// failure, a show and a cap. The served list is ordered by "pr", not by position, so applovin (1)
// comes before superawesome2 (2) and unityads (3). Plugin calls are read in time windows, and the
// networks' reports are dispatched as engine events between them.
constexpr const char* adSettings = R"({"a": "ashvolo", "h": "change_scene", "tba": "1", "s": {"play": [
    {"p": "unityads", "pid": "game", "sid": "clip", "ty": "interstitial_video", "pr": 3},
    {"p": "applovin", "pid": "", "sid": "zone", "ty": "interstitial", "pr": 1},
    {"p": "superawesome2", "pid": "slot", "ty": "interstitial", "pr": 2, "cap": "1", "s": 1}
]}})";

TEST(StoreBuild, ItsWaterfallRunsThroughAFailureAShowAndACap) {
    LoopbackServer server;
    // Must be served before the game is built, as the game is given this server's address.
    server.serve("/ads/get_settings_v3.php", {.body = adSettings});
    TestGame game({.server = server.url()}, {.store = "play"});
    const std::string pluginPrefix = "plugin.tolvik.lib_ads.";
    // An interstitial_video entry uses the skippable video calls, so the plugin has to say that
    // such a video is loaded.
    game.host().plugin(pluginPrefix + "unityads").answers["is_skippable_video_loaded"] = [](auto&&...) {
        return Json(true);
    };

    const auto loadsAndShowsDuring = [&](Duration time) {
        game.wait(time);
        std::string calls;
        for (const Json& event : game.host().eventsOfKind("plugin")) {
            const std::string plugin = toText(event["plugin"]), call = toText(event["call"]);
            // Leaves out inits and queries, whose number is not the point here.
            if (call.starts_with("load_") || call.starts_with("show_"))
                calls += plugin.substr(pluginPrefix.size()) + " " + call + toJsonText(event["args"]);
        }
        // Makes each window begin empty, so a call is listed only once.
        game.host().events.clear();
        return calls;
    };
    const auto report = [&](const char* name, const char* provider, const char* status) {
        game.engine().dispatchEvent(
            {{"name", name}, {"provider", provider}, {"type", "interstitial"}, {"status", status}});
    };

    // Only the first network loads; the next one waits for its failure.
    EXPECT_EQ(loadsAndShowsDuring(40s), R"(applovin load_interstitial["zone"])");
    report("ApplovinEvent", "applovin", "noads");
    EXPECT_EQ(loadsAndShowsDuring(1s), R"(superawesome load_interstitial["slot"])");
    report("SuperawesomeEvent", "superawesome", "loaded");

    // The hub asks for an interstitial.
    game.enter("office");
    // The entry has no sid, so its pid "slot" is passed instead.
    EXPECT_EQ(loadsAndShowsDuring(2s), R"(superawesome show_interstitial["slot"])");
    report("SuperawesomeEvent", "superawesome", "closed");

    // The first network is left alone after its failure, and the second has reached its cap.
    EXPECT_EQ(loadsAndShowsDuring(6s), R"(unityads load_skippable_video["clip"])");
    report("UnityAdsEvent", "unityads", "loaded");
    // Asked for directly this time, without entering a scene.
    EXPECT_TRUE(game.app().lib_ads->show_interstitial("change_scene", false, true));
    EXPECT_EQ(loadsAndShowsDuring(1s), R"(unityads show_skippable_video["clip"])");
}

}  // namespace
}  // namespace ashvolo
