/*
 * Plays missions through the HUD's popup, close button and back key, waits for set times, and then
 * checks the scene and the counts in the session file on disk. The fixture enters a fresh mission
 * before each test, and a test that needs another calls enterMission(), which also renews the
 * `mission` handle. The expected coins start from the 5 that the file holds before any payout.
 * Waits come in pairs around a deadline, so that an effect that is too early fails as well as one
 * that is too late.
 */
#include "players/players.hpp"
#include "toolkit/daily_reward.hpp"
#include "toolkit/toolkit_fixture.hpp"

namespace ashvolo {
namespace {

using players::tapImage;

class MissionEnd : public ToolkitTest {};

TEST_F(MissionEnd, ACompletedMissionPaysOneCoinHoweverOftenItIsAskedTo) {
    mission->hud->showCompletePopup();
    game.wait(1s);
    // This call neither restarts nor doubles the payout: 1 s + 1.95 s = 2.95 s after the first
    // call the file still holds 5 coins, and at 3.05 s it holds 6.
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

TEST_F(MissionEnd, CountsAreReadWholeAndGrowToTheEndOfTheirRangeAtMost) {
    // The lower end is written as -most - 1 because 9223372036854775808 does not fit the type
    // before the minus is applied.
    constexpr std::int64_t most = std::numeric_limits<std::int64_t>::max(), least = -most - 1;
    struct Case {
        const char* saved;
        std::int64_t read;
    };
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so a reader that went through one
    // would be off by one. Values outside the range are expected at its nearer end, and quoted
    // numbers read like bare ones.
    const Case cases[] = {{"9223372036854775807", most},
                          {"9223372036854775806", most - 1},
                          {"2147483647", 2'147'483'647},
                          {"9007199254740993", 9'007'199'254'740'993},
                          {R"("9223372036854775807")", most},
                          {"18446744073709551615", most},
                          {"1e30", most},
                          {"-9223372036854775808", least},
                          {"-1e30", least},
                          {R"("1e400")", most},
                          {R"("-1e400")", least},
                          {R"("1e-400")", 0}};
    const auto grown = [](std::int64_t count, int amount) {
        // The sum is taken in 128 bits, since `most` + 2 would overflow 64 bits before min() could
        // cap it.
        return static_cast<std::int64_t>(std::min<__int128>(__int128{count} + amount, most));
    };
    // A count that stays at the end of the range stays as the file held it, perhaps beyond.
    const auto savedCount = [this](const char* key) { return readWholeNumber(saved(key)); };
    for (const auto& [savedValue, read] : cases) {
        app.session = decodeSession(Json::parse(fmt::format(
            R"({{"coins": {0}, "solvedMinigames": {0}, "dailyRewardsCount": {0}}})", savedValue)));
        EXPECT_EQ(app.session.coins, read) << savedValue;
        EXPECT_EQ(app.session.solvedMinigames, read) << savedValue;
        EXPECT_EQ(app.session.dailyRewardsCount, read) << savedValue;

        commonUI::showDailyReward(app, *mission).remove();  // The first day's, one coin.
        mission->hud->showCompletePopup();
        game.wait(3100ms);
        // Two coins, one from the daily reward and one from the mission: `most` - 1 therefore
        // stops at `most`, while `least` becomes `least` + 2.
        EXPECT_EQ(savedCount("coins"), grown(read, 2)) << savedValue;
        EXPECT_EQ(savedCount("solvedMinigames"), grown(read, 1)) << savedValue;
        EXPECT_EQ(savedCount("dailyRewardsCount"), 1) << savedValue;
        enterMission();
    }
}

TEST_F(MissionEnd, AMissionThatIsGivenUpPaysNothingEvenIfItIsThenWon) {
    tapImage(game, "close-btn");
    game.wait(1s);
    // The mission is won 1 s after it was given up, which must not count. The office follows
    // between 3.1 s and 3.3 s after the tap.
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
    // No wait separates this from the tap, so the win still takes precedence over leaving.
    mission->hud->showCompletePopup();
    EXPECT_TRUE(players::collectReward(game));
    EXPECT_EQ(saved("coins"), 6);
}

TEST_F(MissionEnd, LeavingAtAnyMomentOfAPopupLeavesNothingBehind) {
    game.enter("office");
    game.wait(6s);  // Until the services have started.
    const LiveCounts before = app.engine.liveCounts();
    // Moments run from 0 to 5950 ms, 18 in all, and each is tried for a won and an abandoned
    // mission.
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
    // The second exit names no scene and must not replace the first one's office.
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
    // A second touch taps the button while the first is away from it. Together they must give one
    // press, which arrives between 650 and 700 ms after the last release.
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
