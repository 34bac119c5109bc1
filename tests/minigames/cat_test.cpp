/*
 * Checks when a cat hides, shows and is caught, then the minigame around it. The fixture steps a
 * lone cat by hand and tells it where the climber is, while the last two tests enter the whole
 * scene. Hiding and showing alternate, so each wait starts from the state the last one left.
 */
#include "minigames/cat/cat.hpp"

#include "players/players.hpp"
#include "support/test_game.hpp"

namespace ashvolo::cat {
namespace {

/// A cat on its own, and a climber who is wherever the test says.
class ShyCat : public testing::Test {
protected:
    /// Answers the seconds until the cat shows or hides, or nothing when it does not within `limit`.
    std::optional<double> waitForChange(Point climber, double limit = 60) {
        const bool wasVisible = cat->isVisible;
        for (double time = 0; time < limit; time += stepSeconds) {
            cat->update(stepSeconds, climber);
            // The answer is the time at the start of the step, so a change in the very first step
            // gives 0, which still counts as a change.
            if (cat->isVisible != wasVisible) return time;
        }
        return {};
    }

    static constexpr Point farAway{240, 1000};
    /// From the moment it decides to hide until it is out of sight, in seconds.
    static constexpr double hideAnimation = 0.45;
    TestGame game;
    Handle<Cat> cat = game.engine().stage.add<Cat>(game.app(), "white");
};

TEST_F(ShyCat, HidesOnlyFromAClimberWhoIsNeitherFarOffNorClose) {
    EXPECT_GT(waitForChange(farAway), 1.95);
    EXPECT_FALSE(waitForChange(cat->position() + Point{0, 151}, 5));
    EXPECT_FALSE(waitForChange(cat->position() + Point{0, 64}, 5));
    // Straight below the cat, 64 is too close and 151 too far, but 66 makes it hide.
    EXPECT_TRUE(waitForChange(cat->position() + Point{0, 66}, 3));
    EXPECT_FALSE(cat->canBeCaught());
}

TEST_F(ShyCat, ShowsAgainAwayFromTheClimberAndFleesLaterEachTime) {
    ASSERT_TRUE(waitForChange(farAway));
    for (int hides = 0; hides < 10; ++hides) {
        const Point branch = cat->position(), climber = branch + Point{0, 70};
        // The wait grows by 0.3 seconds a hide, up to 4: the first is 2, the seventh 3.8, and the
        // eighth 4 instead of 4.1.
        EXPECT_NEAR(waitForChange(climber).value(), std::min(2 + 0.3 * hides, 4.0) + hideAnimation, 0.06);
        ASSERT_TRUE(waitForChange(climber));
        EXPECT_NE(cat->position(), branch);
        EXPECT_GT(distance(cat->position(), climber), 100);
    }
}

TEST_F(ShyCat, EachCatchMakesTheNextCatQuickerToHide) {
    // Each catch takes 0.22 seconds off the first wait of 2. The hide that ends a lap adds nothing
    // to the next.
    for (const double escapeTime : {1.78, 1.56, 1.34, 1.12}) {
        SCOPED_TRACE(escapeTime);
        cat->beCaught();
        cat->comeBack("black", farAway);
        ASSERT_TRUE(waitForChange(farAway));
        const Point climber = cat->position() + Point{0, 70};
        EXPECT_NEAR(waitForChange(climber).value(), escapeTime + hideAnimation, 0.06);
    }
}

TEST(TreeRescue, TheLadderStopsAtBothEndsAndWhenItsFingerIsCancelled) {
    TestGame game({.screen = screen20x9});
    game.enter("catMinigame");
    game.wait(600ms);
    const auto ladderX = [&] { return game.findImage("cat-ladder").value().position.x - 30; };

    game.down({580, 280});
    game.wait(3s);
    EXPECT_NEAR(ladderX(), 430, 0.01);
    game.move({-100, 280});
    game.wait(3s);
    EXPECT_NEAR(ladderX(), 0, 0.01);
    // No step runs between the move and the cancel, so the ladder must not set off towards 300.
    game.move({300, 280});
    game.cancel({300, 280});
    game.wait(1s);
    EXPECT_NEAR(ladderX(), 0, 0.01);
}

TEST(TreeRescue, EndsWithFiveCatsInTheBasketAndNoCoatMoreThanTwice) {
    TestGame game;
    game.enter("catMinigame");
    ASSERT_TRUE(players::playScene(game));
    EXPECT_EQ(game.findImages("/cat-head").size(), 5);
    // Two of each colour make room for six, so five cats need all three colours.
    for (const std::string colour : {"white", "black", "orange"})
        EXPECT_LE(game.findImages(colour + "/cat-head").size(), 2);
}

}  // namespace
}  // namespace ashvolo::cat
