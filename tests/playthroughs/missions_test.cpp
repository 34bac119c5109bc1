// What holds for every mission: it can be won by touch, pays one coin, and can be left at any moment.
#include "players/players.hpp"
#include "support/test_game.hpp"

namespace ashvolo {
namespace {

using testing::Combine;
using testing::Values;

const auto missions = Values("houseMinigame", "catMinigame", "boatMinigame", "kitchenMinigame",
                             "livingroomMinigame", "dispatcherMinigame");

/// Enters a mission from the hub, after the daily reward has been paid there.
void enterFromTheHub(TestGame& game, const std::string& scene) {
    game.enter("office");
    game.enter(scene);
}

// The list must match exactly, so an effect that a mission left playing fails here.
void expectOnlyTheMusic(TestGame& game) {
    EXPECT_THAT(game.soundsPlaying(), testing::ElementsAre("sfx/bg_music.mp3"));
}

class Winning : public testing::TestWithParam<std::tuple<const char*, bool, int>> {};

TEST_P(Winning, PaysOneCoinAndLeadsBackToTheHub) {
    const auto [scene, isWide, seed] = GetParam();
    TestGame game({.screen = isWide ? screen20x9 : screen4x3, .seed = seed});
    enterFromTheHub(game, scene);
    // Read after the hub has paid its daily reward, so that only the mission's coin makes the
    // difference.
    const int coins = game.app().session.coins;

    ASSERT_TRUE(players::playScene(game));
    ASSERT_TRUE(players::collectReward(game));
    EXPECT_EQ(game.app().session.coins, coins + 1);
    EXPECT_EQ(game.app().session.solvedMinigames, 1);
    expectOnlyTheMusic(game);
}

// The range leaves out its end, so the seeds run from 1 to 20 for each mission on each screen.
INSTANTIATE_TEST_SUITE_P(Missions, Winning, Combine(missions, testing::Bool(), testing::Range(1, 21)),
                         [](const auto& test) {
                             return fmt::format("{}_{}_seed{}", std::get<0>(test.param),
                                                std::get<1>(test.param) ? "20x9" : "4x3",
                                                std::get<2>(test.param));
                         });

class Leaving : public testing::TestWithParam<std::tuple<const char*, bool>> {};

TEST_P(Leaving, AtAnyMomentPaysNothingAndLeavesNothingBehind) {
    const auto [scene, byBackKey] = GetParam();
    struct Interruption {};
    TestGame game;
    game.enter("office");
    const int coins = game.app().session.coins;

    // Ten moments, close together at first: 0.6 s, 1.02 s, 1.73 s and so on up to about 71 s.
    for (Duration moment = 600ms; moment < 2min; moment *= 1.7) {
        SCOPED_TRACE(moment.count());
        game.enter(scene);
        // The player is cut off in mid-move, with a finger still down.
        game.afterStep = [&game, due = game.engine().now() + moment] {
            // Thrown out of the step, it unwinds the player's script wherever it happens to be.
            if (game.engine().now() >= due) throw Interruption();
        };
        try {
            players::playScene(game);
            // The script ended before the moment came, so later moments could not interrupt it
            // either.
            break;
        } catch (Interruption) {
            // The moment has passed, so the hook would throw again on the next step, while the
            // leaving is awaited.
            game.afterStep = {};
        }
        // A mission already won is no longer left without pay, so the checks below would not
        // apply.
        if (players::isMissionComplete(game)) break;

        // The interrupted finger may still be down, so the button is tapped with another.
        constexpr int otherFinger = 9;
        byBackKey ? game.key("back") : game.tap(game.findImage("close-btn").value().position, otherFinger);
        const auto hasEnded = [&] { return game.scene() == "office" || players::isMissionComplete(game); };
        ASSERT_TRUE(game.waitUntil(hasEnded, 4s));
        if (game.scene() != "office") break;  // It was won while the button was still bouncing.
        // Lifts what the interrupted player left on the screen before the next round begins.
        game.engine().input.cancelAllTouches();
        expectOnlyTheMusic(game);
        EXPECT_EQ(game.engine().liveCounts().bodies, 0);
        EXPECT_EQ(game.app().session.coins, coins);
    }
}

INSTANTIATE_TEST_SUITE_P(Missions, Leaving, Combine(missions, testing::Bool()), [](const auto& test) {
    return fmt::format("{}_{}", std::get<0>(test.param), std::get<1>(test.param) ? "backKey" : "closeButton");
});

}  // namespace
}  // namespace ashvolo
