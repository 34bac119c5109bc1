/*
 * Plays the home screen, its sound switch and its privacy link, and checks the scene reached, the
 * saved switches and the pages that the host was asked to open.
 */
#include "station_game.hpp"

namespace ashvolo {
namespace {

TEST(Menu, PlayLeadsToTheWardrobeUntilAnOutfitIsConfirmed) {
    StationGame game;
    ASSERT_TRUE(players::playScene(game));
    ASSERT_EQ(game.scene(), "wardrobe");
    game.key("back");
    ASSERT_TRUE(game.reaches("menu"));

    ASSERT_TRUE(players::playScene(game));
    ASSERT_EQ(game.scene(), "wardrobe");
    // The first visit was left by the back key, so play led here again; this one confirms an
    // outfit, and play then leads to the office.
    ASSERT_TRUE(players::playScene(game));
    game.visit("menu");
    ASSERT_TRUE(players::playScene(game));
    EXPECT_EQ(game.scene(), "office");
}

TEST(Menu, TheSoundSwitchHoldsForMusicAndEffectsAndOverARestart) {
    const TemporaryDirectory documents;
    // This game is a temporary that ends with the statement, so the one below reads what it saved.
    StationGame({.documents = documents.path()}).press("interface/sound.png");

    StationGame game({.documents = documents.path()});
    EXPECT_EQ(game.app().session.music, false);
    EXPECT_EQ(game.app().session.sound, false);
    game.press("sound-off.png");
    EXPECT_FALSE(game.findImage("sound-off.png"));
    EXPECT_EQ(game.app().session.music, true);
    EXPECT_EQ(game.app().session.sound, true);
}

TEST(Menu, ThePrivacyPageOpensOnlyPastTheGateAndAfterYes) {
    constexpr Point link{240, 219};
    StationGame game({}, {.store = "play"});
    game.app().tolvik_settings.parental_gate = true;
    game.tap(link);
    EXPECT_TRUE(game.app().parentalGate);
    EXPECT_FALSE(game.engine().alerts.isOpen());
    game.key("back");
    game.wait(1s);

    game.app().tolvik_settings.parental_gate = false;
    for (const int button : {1, 2}) {
        game.tap(link);
        ASSERT_TRUE(game.engine().alerts.answer(button));
        // Button 1 must open nothing, 1 - 1 = 0, and button 2 must open the page once, 2 - 1 = 1.
        EXPECT_EQ(game.host().eventsOfKind("url").size(), button - 1u);
    }

    game.app().tolvik_settings.hide_privacy_button = true;
    game.visit("menu");
    game.tap(link);
    EXPECT_FALSE(game.engine().alerts.isOpen());
    EXPECT_TRUE(game.findImage("home-ui-nopp.png"));
    EXPECT_TRUE(game.findText("v.1.27p"));
}

}  // namespace
}  // namespace ashvolo
