/*
 * Checks the hub in two ways. The draws of cast, route and mission are called directly with a
 * seeded Random, and their odds are counted over many rounds; the other tests tap a running
 * StationGame and follow the bell, the bubbles and the scene reached. Who stands in the room
 * depends on the draw, so the test without the hero sets the count of solved missions before it
 * enters.
 */
#include "scenes/office/draws.hpp"
#include "station_game.hpp"

namespace ashvolo {
namespace {

constexpr Point hero{200, 240}, dispatcher{430, 175}, pole{50, 200}, redButton{220, 110};

TEST(OfficeDraws, TheRoomIsNeverEmptyAndTheOddsHold) {
    Random random(1);
    for (int solved = 0; solved <= 10; ++solved) {
        const office::Cast cast = office::drawCast(random, solved);
        // Only a count of 3 takes the hero away; the dispatcher is there in all eleven cases, so
        // the room has someone in it.
        EXPECT_EQ(cast.hero, solved != 3);
        EXPECT_TRUE(cast.dispatcher);
    }

    constexpr int rounds = 200'000;
    double casts[2][2]{}, routes[2][2]{};
    for (int i = 0; i < rounds; ++i) {
        const office::Cast cast = office::drawCast(random, 11);
        // The flags serve as indexes, no being 0 and yes 1, and each round adds its share, so the
        // cells end as frequencies that sum to 1.
        casts[cast.hero][cast.dispatcher] += 1.0 / rounds;
        const office::Route route = office::drawRoute(random);
        routes[route.pole][route.garage] += 1.0 / rounds;
    }
    EXPECT_EQ(casts[0][0], 0);
    // Over 200,000 rounds the standard deviation of such a frequency is about 0.001, so 0.004
    // leaves room for some four of them. The cells not checked follow from the rest: both present
    // 1 - 0.2 - 0.16 = 0.64, and neither pole nor garage about 0.26.
    EXPECT_NEAR(casts[0][1], 0.2, 0.004);
    EXPECT_NEAR(casts[1][0], 0.16, 0.004);
    EXPECT_NEAR(routes[1][1], 0.3001, 0.004);
    EXPECT_NEAR(routes[1][0], 0.1899, 0.004);
    EXPECT_NEAR(routes[0][1], 0.2499, 0.004);
}

TEST(OfficeDraws, EveryMissionComesButNeverTwiceRunning) {
    Random random(1);
    std::optional<std::string> last;
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const auto& mission = office::getNextMinigame(random, last).minigame;
        // On the first round last is empty, so this also demands that the mission has a name.
        ASSERT_NE(mission, last);
        seen.insert(*(last = mission.value()));
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST(Office, TheCounterShowsTheDailyRewardOnceItsDialogHasClosed) {
    StationGame game;
    // enter is used rather than visit, which would close the daily reward's dialog with the back
    // key.
    game.enter("office");
    game.wait(1200ms);
    EXPECT_TRUE(game.findText("5"));
    game.tap(pole);
    game.wait(600ms);
    EXPECT_TRUE(game.findText("6"));
    EXPECT_EQ(game.countPlaying(bellSound), 0) << "the touch went through the dialog";
}

TEST(Office, TheAlarmStartsOnceFromTheHeroHisBubbleTheButtonOrThePole) {
    constexpr Point bubble{290, 100};
    const std::vector<Point> ways[]{{hero, hero}, {hero, bubble}, {redButton}, {pole}};
    StationGame game;
    for (const auto& taps : ways) {
        game.visit("office");
        for (const Point point : taps) {
            // Checked before every tap, so in the ways of two taps only the second may start the
            // bell.
            EXPECT_EQ(game.countPlaying(bellSound), 0);
            game.tap(point);
            game.wait(550ms);
        }
        EXPECT_EQ(game.countPlaying(bellSound), 1);
        game.tap(pole);
        game.tap(redButton);
        EXPECT_EQ(game.countPlaying(bellSound), 1);
        game.key("back");
        ASSERT_TRUE(game.reaches("menu"));
    }
}

TEST(Office, OneBubbleIsUpAtATimeAndTheDispatchersLeadsToTheDesk) {
    StationGame game;
    game.visit("office");
    game.wait(4s);
    EXPECT_TRUE(game.findImage("sos-"));
    EXPECT_FALSE(game.findImage("sos-dispacher"));

    game.tap(dispatcher);
    game.wait(600ms);
    EXPECT_EQ(game.findImages("sos-").size(), 1u);
    EXPECT_TRUE(game.findImage("sos-dispacher"));
    game.tap(dispatcher);
    EXPECT_TRUE(game.reaches("dispatcherMinigame"));
}

TEST(Office, WithoutTheHeroOnlyTheDeskCanBeReached) {
    StationGame game;
    game.app().session.solvedMinigames = 3;
    game.visit("office");
    game.tap(redButton);
    game.tap(pole);
    game.wait(4s);
    EXPECT_EQ(game.countPlaying(bellSound), 0);
    EXPECT_TRUE(game.findImage("sos-dispacher"));
    ASSERT_TRUE(players::playScene(game));
    EXPECT_EQ(game.scene(), "dispatcherMinigame");
}

TEST(Office, LeavingDuringTheRunSilencesTheBellAndStartsNoMission) {
    const std::pair<const char*, std::function<void(StationGame&)>> exits[]{
        {"menu", [](auto& game) { game.key("back"); }},
        {"menu", [](auto& game) { game.press("home-btn"); }},
        {"wardrobe",
         [](auto& game) {
             game.tap({337, 180});
         }},
        {"dispatcherMinigame", [](auto& game) { game.press("sos-dispacher"); }},
    };
    StationGame game;
    for (const auto& [scene, leave] : exits) {
        game.visit("office");
        // The dispatcher's bubble is called up before the run, as the last of the exits presses
        // it.
        game.tap(dispatcher);
        game.wait(500ms);
        game.tap(pole);
        leave(game);
        ASSERT_TRUE(game.reaches(scene));
        EXPECT_EQ(game.countPlaying(bellSound), 0);
        EXPECT_FALSE(game.app().gamedata.lastMinigame);
    }
}

TEST(Office, ThePropsComeToRestHoweverOftenTheyAreTouched) {
    StationGame game;
    game.visit("office");
    // Each touch swaps the cup between two places 10 apart.
    for (const double x : {355, 345, 355}) {
        game.press("office-coffee");
        game.wait(300ms);
        EXPECT_EQ(game.findImage("office-coffee")->position.x, x);
    }

    for (const char* prop : {"office-newspaper", "office-paper"}) {
        const SeenNode before = game.findImage(prop).value();
        for (int i = 0; i < 12; ++i) {
            game.tap(before.position);
            game.wait(230ms);
        }
        game.wait(3500ms);
        EXPECT_EQ(game.findImage(prop).value().bounds, before.bounds);
        EXPECT_EQ(game.findImage(prop).value().alpha, 1);
    }
    const auto sounds = game.host().eventsOfKind("sound");
    for (const char* file : {"sfx/newspaper.wav", "sfx/printer.wav"})
        EXPECT_TRUE(std::ranges::any_of(sounds, [&](const Json& sound) { return sound["file"] == file; }));
}

}  // namespace
}  // namespace ashvolo
