/*
 * Works the list of scenes, the demo and the template by touch and back key, and checks the scene,
 * the toy's place and the saved coins that follow.
 */
#include "station_game.hpp"

namespace ashvolo {
namespace {

void pressLabel(StationGame& game, std::string_view label) {
    game.tap(game.findText(label).value().position);
}

TEST(DeveloperScenes, TheListJumpsToASceneAndSavesItsCoins) {
    const TemporaryDirectory documents;
    {
        StationGame game({.documents = documents.path()});
        game.visit("scenesMenu");
        pressLabel(game, "+10 Coins");
        pressLabel(game, "Pole");
        EXPECT_EQ(game.scene(), "poleMinigame");
    }
    // This game starts after the first has been destroyed, so its 15 coins can only come from the
    // folder: 5 and the 10 that were pressed.
    EXPECT_EQ(StationGame({.documents = documents.path()}).app().session.coins, 15);
}

TEST(DeveloperScenes, TheDemosToyGlidesBackAndFreezesInAPause) {
    StationGame game;
    game.visit("scene_demo");
    const auto sphere = [&] { return game.tree().at(1).position; };
    game.drag(Screen::center, {100, 200});
    EXPECT_EQ(sphere(), Point(100, 200));

    pressLabel(game, "Pause");
    const Point frozen = sphere();
    // The drag begins on the toy itself and lasts two seconds, so only the pause holds it still.
    game.drag(frozen, {400, 200}, 2s);
    EXPECT_EQ(sphere(), frozen);

    pressLabel(game, "Pause");
    game.wait(1s);
    EXPECT_EQ(sphere(), Screen::center);
    game.key("back");
    EXPECT_EQ(game.scene(), "menu");
}

TEST(DeveloperScenes, TheTemplateLeavesForTheHubOrTheHomeScreen) {
    StationGame game;
    game.visit("templateMinigame");
    EXPECT_FALSE(game.findImage("tick-btn"));
    game.press("home-btn");
    EXPECT_TRUE(game.reaches("menu"));
    game.visit("templateMinigame");
    game.key("back");
    EXPECT_TRUE(game.reaches("office", 50ms));
}

}  // namespace
}  // namespace ashvolo
