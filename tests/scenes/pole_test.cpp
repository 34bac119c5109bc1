/*
 * Moves the hero from one side of the pole to the other by touch and counts the tools that stay
 * uncaught.
 */
#include "station_game.hpp"

namespace ashvolo {
namespace {

TEST(Pole, OnlyToolsOnHisSideAreCaughtAndTheOthersComeRoundAgain) {
    StationGame game;
    game.visit("poleMinigame");
    std::set<std::string> kinds;
    for (const SeenNode& tool : players::findTools(game)) kinds.insert(tool.image);
    EXPECT_EQ(kinds.size(), 5u);

    game.wait(20s);
    const auto left = players::findTools(game);
    EXPECT_EQ(left.size(), 3u);
    for (const SeenNode& tool : left) EXPECT_NEAR(tool.position.x, 170, 0.01);

    game.tap({100, 200});
    EXPECT_TRUE(game.reaches("garageMinigame", 15s));
}

TEST(Pole, ASwingCountsUntilTheToolHasPassed) {
    StationGame game;
    game.visit("poleMinigame");
    const auto first = [&] { return players::findTools(game).front().position; };
    const double x = first().x;
    // Mirrors the tool's place about x 240: for a tool at 170 the tap lands at 310, on the other
    // side.
    game.tap({480 - x, 200});
    ASSERT_TRUE(game.waitUntil([&] { return first().y < 110; }, 5s));
    game.tap({x, 200});
    game.wait(700ms);
    EXPECT_EQ(players::findTools(game).size(), 4u);
}

}  // namespace
}  // namespace ashvolo
