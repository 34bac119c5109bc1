/*
 * Checks when notifications are scheduled, in which language and with which badge, from the events
 * that the host records. Time is skipped and not waited for, so weeks of delays and hours of
 * absence cost nothing. Suspending and resuming the game is what triggers a new schedule.
 */
#include "simulator/recording_host.hpp"
#include "support/test_game.hpp"

namespace ashvolo {
namespace {

/// How many notifications are scheduled on coming back after that long.
size_t scheduledAfterAbsence(TestGame& game, std::chrono::seconds absence) {
    // Cleared first, so that only what this return schedules is counted.
    game.host().events.clear();
    game.engine().sendSystemEvent(SystemEvent::applicationSuspend);
    game.skip(absence);
    game.engine().sendSystemEvent(SystemEvent::applicationResume);
    return game.host().eventsOfKind("notification").size();
}

void expectFullSchedule(TestGame& game, const LanguageTable& language) {
    std::vector<std::string> texts;
    std::vector<double> days;
    for (const Json& notification : game.host().eventsOfKind("notification")) {
        texts.push_back(notification["text"]);
        // Delays are in seconds, and a day has 86400 of them.
        days.push_back(notification["delay"].get<double>() / 86400);
    }
    EXPECT_THAT(days, testing::ElementsAre(1, 2, 3, 7, 14, 21, 28, 35, 42, 49));
    EXPECT_THAT(texts, testing::UnorderedElementsAreArray(language.notifications));
    // Each text is used once, but the order must differ from the table's, which shows that they
    // are shuffled.
    EXPECT_THAT(texts, testing::Not(testing::ElementsAreArray(language.notifications)));
}

TEST(Notifications, AreScheduledInTheLanguageOfTheMoment) {
    TestGame game({.locale = "fr_FR"});
    game.start();
    expectFullSchedule(game, language_fre);

    game.host().events.clear();
    game.app().utils.languages.set_language(4);
    // The old schedule has to go first, or the player would get the texts of both languages.
    EXPECT_EQ(game.host().events.at(0)["call"], "cancel_all");
    expectFullSchedule(game, language_ger);
}

TEST(Notifications, AreRenewedAfterALongAbsenceAtMostOnceAnHour) {
    TestGame game;
    game.start();
    game.skip(100s);
    // An absence must last more than 1800 s, and the last schedule must be an hour old. Here only
    // 100 + 1900 = 2000 s have passed since the start; after the next 1900 s it is 3900 s, and ten
    // are scheduled. Later the hour is long over, and 1800 s against 1801 s shows the other limit.
    EXPECT_EQ(scheduledAfterAbsence(game, 1900s), 0);
    EXPECT_EQ(scheduledAfterAbsence(game, 1900s), 10);
    game.skip(2h);
    EXPECT_EQ(scheduledAfterAbsence(game, 1800s), 0);
    EXPECT_EQ(scheduledAfterAbsence(game, 1801s), 10);
}

TEST(Notifications, UseTheSystemsServiceAndClearTheBadgeOnIos) {
    TestGame game({.kind = DeviceOptions::Kind::ios}, {.store = "itunes"});
    game.start();
    expectFullSchedule(game, language_eng);
    EXPECT_EQ(game.host().eventsOfKind("notification").at(0)["badge"], 1);
    EXPECT_EQ(game.host().badgeNumber, 0);

    game.host().badgeNumber = 1;
    // A second away is too short for a new schedule, but coming back still clears the badge.
    scheduledAfterAbsence(game, 1s);
    EXPECT_EQ(game.host().badgeNumber, 0);
}

TEST(Notifications, AreNotScheduledInTheSimulator) {
    TestGame game({.kind = DeviceOptions::Kind::simulator});
    game.start();
    EXPECT_TRUE(game.host().eventsOfKind("notification").empty());
}

}  // namespace
}  // namespace ashvolo
