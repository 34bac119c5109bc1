/*
 * Checks what the analytics services are told, by reading the events that a recording host keeps.
 * The helper clears that record, makes one call and turns each analytics event heard since into a
 * line of text, in the order of recording. It also holds the call to a result equal to the showAds
 * setting, so a call that must fail for another reason is made directly instead.
 */
#include "simulator/recording_host.hpp"
#include "support/test_game.hpp"

namespace ashvolo {
namespace {

/// What the services hear of one call, as "service call name parameters".
std::vector<std::string> heard(TestGame& game, const std::function<bool(Analytics&)>& call) {
    Analytics& analytics = game.app().utils.analytics;
    game.host().events.clear();
    // The result follows the setting and not the delivery: in the simulator the call must still
    // return showAds, although no service hears it.
    EXPECT_EQ(call(analytics), game.app().tolvik_settings.showAds);
    std::vector<std::string> lines;
    for (const Json& event : game.host().eventsOfKind("analytics"))
        lines.push_back(fmt::format("{} {} {} {}", toText(event["service"]), toText(event["call"]),
                                    toText(event["name"]), toText(event["parameters"])));
    return lines;
}

using testing::ElementsAre;

TEST(Analytics, FirebaseGetsEachKindOfEventInItsOwnForm) {
    TestGame game({}, {.store = "play"});
    // A line break inside a value goes out as a space, and an event without a value carries
    // "not_set".
    EXPECT_THAT(
        heard(game, [](Analytics& analytics) { return analytics.logEvent("office", "touch", "a\nb"); }),
        ElementsAre(R"(firebase event office {"touch":"a b"})"));
    EXPECT_THAT(heard(game, [](Analytics& analytics) { return analytics.logEvent("office", "touch"); }),
                ElementsAre(R"(firebase event office {"touch":"not_set"})"));
    // The group "errors" becomes an error call: its two texts are joined by a space and it has no
    // parameters, hence the nil at the end.
    EXPECT_THAT(heard(game,
                      [](Analytics& analytics) {
                          return analytics.logEvent("errors", "errorMessage: x", "stackTrace: y");
                      }),
                ElementsAre("firebase error errorMessage: x stackTrace: y nil"));

    // The key of 60 characters is cut to 40 and the text of 150 to 100, while the number 7 stays a
    // number.
    const EventParameters record{{std::string(60, 'k'), std::string(150, 'v')}, {"n", 7}};
    EXPECT_THAT(heard(game, [&](Analytics& analytics) { return analytics.logEvent("promo", record); }),
                ElementsAre(fmt::format(R"(firebase event promo {{"{}":"{}","n":7}})", std::string(40, 'k'),
                                        std::string(100, 'v'))));
    EXPECT_FALSE(game.app().utils.analytics.logEvent("office", ""));
}

TEST(Analytics, ReachesEveryStartedServiceUntilAdsAreSwitchedOff) {
    TestGame game({}, {.store = "play", .overrides = {{"google_analytics", "true"}}});
    const auto showMenu = [](Analytics& analytics) { return analytics.logScreen("menu"); };
    EXPECT_THAT(heard(game, showMenu),
                ElementsAre("google_analytics screen menu nil", "firebase screen menu nil"));

    // Both services have started by now, so this passes only if the setting is read again at each
    // call.
    game.app().tolvik_settings.showAds = false;
    EXPECT_TRUE(heard(game, showMenu).empty());
    EXPECT_TRUE(
        heard(game, [](Analytics& analytics) { return analytics.logEvent("office", "touch"); }).empty());
}

TEST(Analytics, FirebaseDoesNotStartInTheSimulator) {
    TestGame game({.kind = DeviceOptions::Kind::simulator}, {.store = "play"});
    EXPECT_TRUE(
        heard(game, [](Analytics& analytics) { return analytics.logEvent("office", "touch"); }).empty());
}

TEST(Analytics, GameAnalyticsNeedsItsKeysAndAnEventId) {
    TestGame game;
    Analytics& analytics = game.app().utils.analytics;
    const Json event{{"event_id", "level:1"}};
    EXPECT_FALSE(analytics.init_gameanalytics("scenes"));
    // log refuses every event until init_gameanalytics has succeeded, which it does below once
    // both keys are set.
    EXPECT_FALSE(analytics.log(event));

    game.app().tolvik_settings.gameanalytics_game_key = game.app().tolvik_settings.gameanalytics_secret_key =
        "key";
    EXPECT_TRUE(analytics.init_gameanalytics("scenes"));
    EXPECT_TRUE(analytics.log(event));
    EXPECT_FALSE(analytics.log(Json::object()));
}

}  // namespace
}  // namespace ashvolo
