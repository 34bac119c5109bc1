#include "simulator/recording_host.hpp"
#include "support/test_game.hpp"

namespace ashvolo {
namespace {

/// What the services hear of one call, as "service call name parameters".
std::vector<std::string> heard(TestGame& game, const std::function<bool(Utils&)>& call) {
    Utils& utils = game.app().utils;
    game.host().events.clear();
    EXPECT_EQ(call(utils), game.app().tolvik_settings.showAds);
    std::vector<std::string> lines;
    for (const Json& event : game.host().eventsOfKind("analytics"))
        lines.push_back(fmt::format("{} {} {} {}", toText(event["service"]), toText(event["call"]),
                                    toText(event["name"]), toText(event["parameters"])));
    return lines;
}

using testing::ElementsAre;

TEST(Analytics, FirebaseGetsEachKindOfEventInItsOwnForm) {
    TestGame game({}, {.store = "play"});
    EXPECT_THAT(heard(game, [](Utils& utils) { return utils.logEvent("office", "touch", "a\nb"); }),
                ElementsAre(R"(firebase event office {"touch":"a b"})"));
    EXPECT_THAT(heard(game, [](Utils& utils) { return utils.logEvent("office", "touch"); }),
                ElementsAre(R"(firebase event office {"touch":"not_set"})"));
    EXPECT_THAT(
        heard(game,
              [](Utils& utils) { return utils.logEvent("errors", "errorMessage: x", "stackTrace: y"); }),
        ElementsAre("firebase error errorMessage: x stackTrace: y nil"));

    const EventParameters record{{std::string(60, 'k'), std::string(150, 'v')}, {"n", 7}};
    EXPECT_THAT(heard(game, [&](Utils& utils) { return utils.logEvent("promo", record); }),
                ElementsAre(fmt::format(R"(firebase event promo {{"{}":"{}","n":7}})", std::string(40, 'k'),
                                        std::string(100, 'v'))));
    EXPECT_FALSE(game.app().utils.logEvent("office", ""));
}

TEST(Analytics, ReachesEveryStartedServiceUntilAdsAreSwitchedOff) {
    TestGame game({}, {.store = "play", .overrides = {{"google_analytics", "true"}}});
    const auto showMenu = [](Utils& utils) { return utils.logScreen("menu"); };
    EXPECT_THAT(heard(game, showMenu),
                ElementsAre("google_analytics screen menu nil", "firebase screen menu nil"));

    game.app().tolvik_settings.showAds = false;
    EXPECT_TRUE(heard(game, showMenu).empty());
    EXPECT_TRUE(heard(game, [](Utils& utils) { return utils.logEvent("office", "touch"); }).empty());
}

TEST(Analytics, FirebaseDoesNotStartInTheSimulator) {
    TestGame game({.kind = DeviceOptions::Kind::simulator}, {.store = "play"});
    EXPECT_TRUE(heard(game, [](Utils& utils) { return utils.logEvent("office", "touch"); }).empty());
}

TEST(Analytics, GameAnalyticsNeedsItsKeysAndAnEventId) {
    TestGame game;
    Utils& utils = game.app().utils;
    const Json event{{"event_id", "level:1"}};
    EXPECT_FALSE(utils.init_gameanalytics("scenes"));
    EXPECT_FALSE(utils.log(event));

    game.app().tolvik_settings.gameanalytics_game_key = game.app().tolvik_settings.gameanalytics_secret_key =
        "key";
    EXPECT_TRUE(utils.init_gameanalytics("scenes"));
    EXPECT_TRUE(utils.log(event));
    EXPECT_FALSE(utils.log(Json::object()));
}

}  // namespace
}  // namespace ashvolo
