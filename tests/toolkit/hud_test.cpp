#include "players/players.hpp"
#include "toolkit/toolkit_fixture.hpp"

namespace ashvolo {
namespace {

using players::tapImage;

class MissionEnd : public ToolkitTest {};

TEST_F(MissionEnd, ACompletedMissionPaysOneCoinHoweverOftenItIsAskedTo) {
    mission->hud->showCompletePopup();
    game.wait(1s);
    mission->hud->showCompletePopup();
    game.wait(1950ms);
    EXPECT_EQ(saved("coins"), 5);
    game.wait(100ms);
    EXPECT_EQ(saved("coins"), 6);
    EXPECT_EQ(saved("solvedMinigames"), 1);
    EXPECT_TRUE(game.findText("6"));

    game.wait(10s);
    EXPECT_EQ(game.scene(), "mission");
    for (int i = 0; i < 3; ++i) tapImage(game, "tick-btn");
    game.wait(1300ms);
    EXPECT_EQ(game.scene(), "office");
    EXPECT_EQ(saved("coins"), 6);
}

TEST_F(MissionEnd, AMissionThatIsGivenUpPaysNothingEvenIfItIsThenWon) {
    tapImage(game, "close-btn");
    game.wait(1s);
    mission->hud->showCompletePopup();
    EXPECT_FALSE(players::isMissionComplete(game));
    game.wait(2100ms);
    EXPECT_EQ(game.scene(), "mission");
    game.wait(200ms);
    EXPECT_EQ(game.scene(), "office");
    EXPECT_EQ(saved("coins"), 5);
}

TEST_F(MissionEnd, AMissionWonWhileTheCloseButtonBouncesKeepsItsCoin) {
    tapImage(game, "close-btn");
    mission->hud->showCompletePopup();
    EXPECT_TRUE(players::collectReward(game));
    EXPECT_EQ(saved("coins"), 6);
}

TEST_F(MissionEnd, LeavingAtAnyMomentOfAPopupLeavesNothingBehind) {
    game.enter("office");
    game.wait(6s);  // Until the services have started.
    const LiveCounts before = app.engine.liveCounts();
    for (Duration moment{}; moment < 6s; moment += 350ms) {
        for (const bool isWon : {true, false}) {
            enterMission();
            isWon ? mission->hud->showCompletePopup() : void(tapImage(game, "close-btn"));
            game.wait(moment);
            game.enter("office");
            game.wait(stepDuration);
            ASSERT_EQ(app.engine.liveCounts(), before) << moment.count();
        }
    }
}

TEST_F(MissionEnd, TheFirstExitHoldsAndTheCoverTakesTouchesMeanwhile) {
    mission->endGameSafe("office");
    mission->endGameSafe();
    game.wait(100ms);
    game.key("back");
    tapImage(game, "close-btn");
    EXPECT_THAT(game.soundsPlaying(), testing::Not(testing::Contains("sfx/button.wav")));
    game.wait(400ms);
    EXPECT_EQ(game.scene(), "office");
}

TEST_F(MissionEnd, AButtonCountsOnlyATouchThatBeganAndStayedOnIt) {
    int presses = 0;
    commonUI::addButtonReleaseEvents(app, *mission->addRect({40, 40}, Screen::center), [&] { ++presses; });
    const Point on = Screen::center, off{400, 160};

    game.drag(on, off);
    game.drag(off, on);
    game.down(on);
    game.cancel(on);
    game.wait(1s);
    EXPECT_EQ(presses, 0);

    game.down(on);
    game.move(off);
    game.tap(on, 1);
    game.move(on);
    game.up(on);
    game.wait(650ms);
    EXPECT_EQ(presses, 0);
    game.wait(50ms);
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace ashvolo
