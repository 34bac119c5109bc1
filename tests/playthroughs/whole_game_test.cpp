/*
 * Plays the game from a new save to a purchase and a restart, and then tests the simulator that
 * such runs rest on. The long test wins missions through the shared players until six different
 * ones are done, buys a helmet by touch, and opens a second game on the same documents directory
 * to see what was kept. The simulator tests feed text commands to a game and compare its pictures,
 * its error answers and its event log.
 */
#include <set>

#include "players/players.hpp"
#include "simulator/commands.hpp"
#include "support/test_game.hpp"

namespace ashvolo {
namespace {

/// From the hub and back to it, by whichever road the game takes. Returns the mission that was won.
std::string playOneEmergency(TestGame& game) {
    while (!players::isMissionComplete(game))
        if (!players::playScene(game)) throw std::runtime_error("stuck in " + game.scene());
    // Read before the reward is collected, since that leads out of the mission's scene.
    const std::string mission = game.scene();
    EXPECT_TRUE(players::collectReward(game));
    return mission;
}

TEST(WholeGame, ANewPlayerWinsEveryMissionBuysAHelmetAndFindsItAllAfterARestart) {
    constexpr int startingCoins = 5, dailyReward = 1, helmetPrice = 10;
    // Declared outside the block so that it outlives the first game and the second one finds the
    // save in it.
    const TemporaryDirectory documents;
    int missionsWon = 0;
    {
        TestGame game({.documents = documents.path()});
        game.start();
        // The set holds different missions, while the counter takes in repeats as well, because
        // the coins expected below grow with every win.
        for (std::set<std::string> won; won.size() < 6; ++missionsWon) {
            ASSERT_LT(missionsWon, 40);
            won.insert(playOneEmergency(game));
        }

        game.wait(1s);
        game.tap({337, 116});  // The wardrobe's door.
        ASSERT_TRUE(game.waitUntil([&] { return game.scene() == "wardrobe"; }, 2s));
        game.wait(1s);
        ASSERT_TRUE(players::tapImage(game, "select-boy"));
        game.wait(4s);
        const auto isUnderTheLamp = [&] {
            const auto helmet = game.findImage("wardrobe/helmet-l1-red");
            return helmet && std::abs(helmet->position.x - 190) < 10;
        };
        // The helmet may not be in view at first, which counts as not under the lamp. Each swipe
        // moves the row 60 to the left.
        for (int swipes = 0; !isUnderTheLamp(); ++swipes) {
            ASSERT_LT(swipes, 13);
            game.drag({220, 85}, {160, 85});
            game.wait(600ms);
        }
        game.tap(game.findImage("wardrobe/helmet-l1-red")->position + Point{0, 40});
        game.wait(2s);
        ASSERT_TRUE(players::tapImage(game, "tick-btn"));
        ASSERT_TRUE(game.waitUntil([&] { return game.scene() == "office"; }, 5s));
    }

    TestGame game({.documents = documents.path()});
    game.enter("office");
    // With six wins and no repeat this is 5 + 1 + 6 - 10 = 2 coins.
    EXPECT_TRUE(game.findText(std::to_string(startingCoins + dailyReward + missionsWon - helmetPrice)));
    EXPECT_TRUE(game.findImage("l1-red"));
    EXPECT_EQ(game.app().session.solvedMinigames, missionsWon);
    EXPECT_EQ(game.app().session.unlockedItems.size(), 1U);
}

TEST(Simulator, OneSeedAndOneScriptGiveOnePictureHoweverOftenItIsDrawn) {
    const auto finalPicture = [](std::uint64_t seed, bool drawsOnTheWay) {
        TestGame game({.screen = {480, 320}, .seed = seed});
        game.enter("houseMinigame");
        for (const char* line : {"wait 7000", "down 100 200", "wait 500", "move 250 200", "wait 2000"}) {
            EXPECT_EQ(runCommand(game, line), R"({"scene":"houseMinigame"})");
            if (drawsOnTheWay) game.render();
        }
        return game.render().rgba;
    };
    const auto picture = finalPicture(1, false);
    EXPECT_TRUE(finalPicture(1, true) == picture);
    // Another seed must give another picture, or the equality above would prove nothing.
    EXPECT_FALSE(finalPicture(2, false) == picture);
}

TEST(Simulator, AnswersABadCommandWithAnErrorAndPlaysOn) {
    TestGame game;
    for (const char* line :
         {"", "dance", "wait", "wait -1", "down 1 x", "alert 1", "emit {", "shot /no/such/dir.png"})
        EXPECT_THAT(runCommand(game, line), testing::StartsWith(R"({"scene":null,"error":")")) << line;
    // The quit is logged at 1000 below, so none of the bad commands, "wait -1" included, moved the
    // clock.
    runCommand(game, "wait 1000");
    runCommand(game, "key back");
    runCommand(game, "alert 1");
    EXPECT_THAT(runCommand(game, "log"), testing::EndsWith(R"({"time":1000,"kind":"quit"}]})"));
    // Reading the log empties it, so the second reading has no events.
    EXPECT_EQ(runCommand(game, "log"), R"({"scene":"menu","events":[]})");
}

}  // namespace
}  // namespace ashvolo
