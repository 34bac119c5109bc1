/*
 * Feeds the remote configuration good and bad answers from a local server and checks which of them
 * change the settings and send an event. It also checks that a repeated request yields one event,
 * and which host the test panel calls in debug and other builds.
 */
#include "core/lib_remote_config.hpp"
#include "simulator/recording_host.hpp"
#include "support/loopback_server.hpp"
#include "support/test_game.hpp"

namespace ashvolo {
namespace {

constexpr const char* path = "/c/tolvik_rc.php";

TEST(RemoteConfig, AppliesGoodAnswersAndSurvivesTheRest) {
    struct Case {
        LoopbackServer::Answer answer;
        bool isAnnounced = false;
        bool rateDialog = false;
        std::optional<bool> moreGames{};
    };
    const char* allOn = R"({"success": true, "rd": 1, "mg": "1"})";
    // A success of 0 still counts as success, while false or a missing key refuses the answer. For
    // rd, 1 and "1" switch the dialog on but true does not; a null mg leaves its setting without a
    // value. The last three bodies hold good JSON, so it is the length, the status or the broken
    // transfer that refuses them.
    const Case cases[]{
        {{allOn}, true, true, true},
        {{R"({"success": 0, "rd": "1", "mg": null})"}, true, true, std::nullopt},
        {{R"({"success": true, "rd": true, "mg": 0})"}, true, false, false},
        {{R"({"success": false, "rd": 1})"}},
        {{R"({"rd": 1})"}},
        {{"[true]"}},
        {{"<html>"}},
        {{allOn + std::string(300'000, ' ')}},
        {{.body = allOn, .status = 500}},
        {{.body = allOn, .isCutShort = true}},
    };

    LoopbackServer server;
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.answer.body);
        server.serve(path, expected.answer);
        TestGame game({.server = server.url()}, {.store = "amazon"});
        std::vector<RemoteConfigEvent> events;
        // Connected before the wait, during which the answer arrives, so its event is not missed.
        game.app().remote_config_event.connect(game.engine().stage,
                                               [&](const auto& event) { events.push_back(event); });
        game.wait(100ms);

        EXPECT_EQ(game.app().tolvik_settings.rateDialog, expected.rateDialog);
        EXPECT_EQ(game.app().tolvik_settings.more_tolvik_games, expected.moreGames);
        ASSERT_EQ(events.size(), expected.isAnnounced ? 1 : 0);
        for (const RemoteConfigEvent& event : events) {
            EXPECT_EQ(event.status, "refresh");
            EXPECT_EQ(event.more_tolvik_games, expected.moreGames);
        }
    }
    EXPECT_THAT(server.requests(),
                testing::Contains("/c/tolvik_rc.php?a=ashvolo&s=amazon&v=1.27&vs=1.27&b=1.0&as=0"));
}

TEST(RemoteConfig, ASecondRequestReplacesTheFirst) {
    LoopbackServer server;
    server.serve(path, LoopbackServer::Answer{R"({"success": true})"});
    TestGame game({.server = server.url()});
    int events = 0;
    game.app().remote_config_event.connect(game.engine().stage, [&](const auto&) { ++events; });

    RemoteConfig config(game.app());
    // No time passes between the two calls, so the first request is still open when the second
    // begins.
    config.get_config();
    config.get_config();
    game.wait(100ms);
    EXPECT_EQ(events, 1);
}

TEST(RemoteConfig, OnlyADebugBuildsPanelReachesTheDevelopmentMachine) {
    for (const auto& [debug, server] : {std::pair{true, "http://devbox."}, {false, "https://config."}}) {
        TestGame game({}, {.store = "sorvanti", .debug = debug});
        // The taps below lie (75, 45) and (75, 15) from this position, so they have to move with
        // it.
        RemoteConfig::test(game.app(), {100, 100});
        game.tap({175, 145});
        game.tap({175, 115});
        EXPECT_THAT(toText(game.host().eventsOfKind("request").at(0)["url"]), testing::StartsWith(server));
    }
}

}  // namespace
}  // namespace ashvolo
