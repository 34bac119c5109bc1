// From the home screen to a mission by touch alone, and the alarm bell's way through the station.
#include "scenes/office/draws.hpp"
#include "station_game.hpp"

namespace ashvolo {
namespace {

using testing::Bool;
using testing::Combine;

/// Sets the dice so that a beginner's next visit to the hub draws this route.
void arrangeRoute(Random& dice, office::Route wanted) {
    // Seeds are tried from 0 on a generator of their own, which makes the same draws in the same
    // order as the hub does before its route; a change of that order there has to be followed
    // here. The loop has no limit, but even the rarest route, the pole without the garage, has
    // odds of about 0.19, so about five seeds are enough on average.
    for (int seed = 0;; ++seed) {
        Random trial(seed);
        trial.real();  // The first bubble's delay.
        office::getNextMinigame(trial, {});
        const office::Route route = office::drawRoute(trial);
        if (route.pole == wanted.pole && route.garage == wanted.garage) return dice.pinSeed(seed);
    }
}

// The route's pole and garage, the player's gender and whether the sound is on, 16 runs in all.
class Routes : public testing::TestWithParam<std::tuple<bool, bool, Gender, bool>> {};

TEST_P(Routes, TakeANewPlayerToTheMissionInTheBubble) {
    const auto [pole, garage, gender, isSoundOn] = GetParam();
    // The gender also picks the screen, so both shapes are run without a further parameter.
    StationGame game({.screen = gender == Gender::boy ? screen4x3 : screen20x9});
    if (!isSoundOn) game.press("interface/sound.png");
    ASSERT_TRUE(players::playScene(game));

    Owner test(game.engine());
    const office::Route route{pole, garage};
    // The dice are set on leaving the wardrobe, just before the hub draws; if they were set
    // earlier, draws made in between could shift the route. test is declared after game and so is
    // destroyed first.
    game.engine().scenes.leaving.connect(test, [&](const std::string& scene) {
        if (scene == "wardrobe") arrangeRoute(game.engine().random, route);
    });
    game.wait(600ms);
    game.press(fmt::format("select-{}", nameOf(gender)));
    game.wait(3300ms);
    ASSERT_TRUE(players::playScene(game));
    ASSERT_EQ(game.scene(), "office");
    EXPECT_EQ(game.app().session.gender, gender);

    game.wait(4s);
    // Remembered now, since the mission reached at the end must be the one that this bubble
    // showed.
    const std::string bubble = game.findImage("sos-").value().image;
    ASSERT_TRUE(players::playScene(game));
    for (const auto& [isOnRoute, scene, volume] :
         {std::tuple(pole, "poleMinigame", 0.3), std::tuple(garage, "garageMinigame", 0.2)}) {
        if (!isOnRoute) continue;
        ASSERT_EQ(game.scene(), scene);
        game.wait(1100ms);
        ASSERT_EQ(game.countPlaying(bellSound), isSoundOn);
        if (isSoundOn) {
            EXPECT_NEAR(game.engine().audio.volume(game.channelOf(bellSound).value()), volume, 0.01);
        }
        EXPECT_FALSE(game.app().gamedata.bellSoundChannel) << "each scene takes the bell over";
        ASSERT_TRUE(players::playScene(game));
    }

    const Accident* reached = constants::getMinigame(game.scene());
    ASSERT_TRUE(reached) << game.scene();
    EXPECT_EQ(reached->picture(), bubble);
    EXPECT_EQ(game.countPlaying(bellSound), 0);
    EXPECT_FALSE(game.app().gamedata.bellSoundChannel);

    const auto sounds = game.host().eventsOfKind("sound");
    EXPECT_EQ(std::ranges::count_if(sounds, [](const Json& sound) { return sound["file"] == bellSound; }),
              isSoundOn)
        << "one bell is handed on all the way";
}

// Gives names such as pole_garage_boy_loud, or girl_silent for the way that skips both scenes.
std::string routeName(const testing::TestParamInfo<Routes::ParamType>& test) {
    const auto [pole, garage, gender, isSoundOn] = test.param;
    return fmt::format("{}{}{}_{}", pole ? "pole_" : "", garage ? "garage_" : "", nameOf(gender),
                       isSoundOn ? "loud" : "silent");
}

INSTANTIATE_TEST_SUITE_P(Station, Routes,
                         Combine(Bool(), Bool(), testing::Values(Gender::boy, Gender::girl), Bool()),
                         routeName);

class GivingUp : public testing::TestWithParam<std::tuple<bool, bool, bool>> {};

TEST_P(GivingUp, OnTheWayStopsTheBellAndLeadsBackToTheHub) {
    const auto [onThePole, byBackKey, isSoundOn] = GetParam();
    StationGame game;
    if (!isSoundOn) game.press("interface/sound.png");
    // With the garage drawn, at least one scene lies between the hub and the mission, so there is
    // somewhere to give up.
    arrangeRoute(game.engine().random, {.pole = onThePole, .garage = true});
    game.visit("office");
    ASSERT_TRUE(players::playScene(game));
    ASSERT_EQ(game.scene(), onThePole ? "poleMinigame" : "garageMinigame");

    game.wait(600ms);
    byBackKey ? game.key("back") : game.press("close-btn");
    ASSERT_TRUE(game.reaches("office", 5s));
    EXPECT_EQ(game.countPlaying(bellSound), 0);
    EXPECT_EQ(game.countPlaying("sfx/bg_music.mp3"), 1);
    EXPECT_FALSE(game.app().gamedata.bellSoundChannel);
    EXPECT_EQ(game.engine().liveCounts().bodies, 0);
}

INSTANTIATE_TEST_SUITE_P(Station, GivingUp, Combine(Bool(), Bool(), Bool()));

}  // namespace
}  // namespace ashvolo
