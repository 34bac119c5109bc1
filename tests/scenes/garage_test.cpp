/*
 * Plays the garage by touch: the hatch is opened, the tools are dragged to it from the floor, then
 * the door and the siren send the truck to the mission. The fixture enters the scene before each
 * test, and loadAll does the first two steps for tests that begin later. Others break the order,
 * add a finger or leave halfway, and look at places, sounds and the scene reached.
 */
#include "station_game.hpp"

namespace ashvolo {
namespace {

constexpr Point hatch{228, 125}, belowHatch{225, 195}, garageDoor{20, 150};
constexpr const char* sirenSound = "sfx/truck-siren.wav";

class Garage : public testing::Test {
protected:
    Garage() { game.visit("garageMinigame"); }

    /// Where the tools stand that are on the floor, from the left.
    std::vector<Point> floor() {
        std::vector<Point> places;
        for (const SeenNode& tool : players::findTools(game))
            if (tool.position.y > 240) places.push_back(tool.position);
        // Sorted, so that places[0] is the leftmost tool and two lists can be compared whole,
        // whatever order the tools are found in.
        std::ranges::sort(places, {}, &Point::x);
        return places;
    }

    void loadAll() {
        game.tap(hatch);
        // The list is made once, before the first drag, so tools that leave the floor do not upset
        // the loop.
        for (const Point tool : floor()) game.drag(tool, belowHatch);
        game.wait(1100ms);
    }

    double yOf(std::string_view picture) { return game.findImage(picture).value().position.y; }

    StationGame game;
};

TEST_F(Garage, NothingWorksOutOfTurn) {
    const auto places = floor();
    ASSERT_EQ(places.size(), 3u);
    game.drag(places[0], belowHatch);
    game.tap(garageDoor);
    game.tap(hatch);
    game.drag(places[2], {440, 150});
    game.wait(1100ms);
    EXPECT_EQ(floor(), places);
    EXPECT_EQ(yOf("garage-door"), 112);

    const double open = yOf("truck-door");
    game.tap({228, 90});
    game.wait(500ms);
    EXPECT_EQ(yOf("truck-door"), open);
}

TEST_F(Garage, OtherFingersAndCancelledTouchesStrandNoTool) {
    const auto places = floor();
    game.tap(hatch);
    game.down(places[0]);
    // Finger 1 tries the second tool while the first finger still holds another; all the tools
    // must be back in their places at the end.
    game.drag(places[1], belowHatch, 200ms, 1);
    game.slide(places[0], game.findImage("close-btn")->position, 200ms);
    game.engine().input.cancelAllTouches();
    game.wait(400ms);
    EXPECT_EQ(floor(), places);
    ASSERT_TRUE(players::playScene(game));
}

TEST_F(Garage, TheTruckWaitsForTheDoorAndTheSiren) {
    loadAll();
    game.tap(garageDoor);
    EXPECT_FALSE(game.reaches("houseMinigame", 8s));
    game.press("truck-siren");
    EXPECT_TRUE(game.reaches("houseMinigame", 3600ms));
}

TEST_F(Garage, ASirenSwitchedOnAgainOnTheWayOutStillDiesAway) {
    game.press("truck-siren");
    loadAll();
    game.tap(garageDoor);
    game.wait(3200ms);
    game.press("truck-siren");
    EXPECT_EQ(game.countPlaying(sirenSound), 0);
    game.press("truck-siren");
    EXPECT_EQ(game.countPlaying(sirenSound), 1);
    ASSERT_TRUE(game.reaches("houseMinigame", 3400ms));
    game.wait(1s);
    EXPECT_EQ(game.countPlaying(sirenSound), 0);
}

TEST_F(Garage, LeavingStopsTheSirenAndABellThatWasRungAnew) {
    for (const int ringing : {0, 1}) {
        // The first press must leave no bell and the second exactly one, so ringing is both the
        // round and the count.
        game.press("office-alarmbox");
        EXPECT_EQ(game.countPlaying(bellSound), ringing);
    }
    game.press("truck-siren");
    game.key("back");
    ASSERT_TRUE(game.reaches("office"));
    EXPECT_EQ(game.countPlaying(bellSound) + game.countPlaying(sirenSound), 0);
}

TEST_F(Garage, HintsPointAtWhatComesNext) {
    const auto stirs = [&](const std::string& picture, Duration limit) {
        const SeenNode rest = game.findImage(picture).value();
        const auto hasChanged = [&] {
            const SeenNode now = game.findImage(picture).value();
            return now.bounds != rest.bounds || now.alpha != rest.alpha;
        };
        return game.waitUntil(hasChanged, limit);
    };
    // stirs compares with the picture as it is when called, so these two waits place the first
    // hint between 7 and 8 seconds after the visit.
    EXPECT_FALSE(stirs("truck-door", 7s));
    EXPECT_TRUE(stirs("truck-door", 1s));
    game.tap(hatch);
    EXPECT_TRUE(stirs(players::findTools(game).front().image, 4100ms));
    loadAll();
    EXPECT_TRUE(stirs("garage-door", 4100ms));
    game.tap(garageDoor);
    EXPECT_TRUE(stirs("truck-siren", 4100ms));
}

}  // namespace
}  // namespace ashvolo
