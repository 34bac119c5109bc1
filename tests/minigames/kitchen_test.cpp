// The kitchen's own rules, each tried by touch in the level that shows it best.
#include <set>

#include "minigames/kitchen/kitchen_minigame.hpp"
#include "players/players.hpp"
#include "support/test_game.hpp"

namespace ashvolo::kitchen {
namespace {

constexpr Size screen3x2{960, 640};
// The tool floats above the finger that holds it. Adding this to a spot gives the place for the
// finger that puts the tool itself on the spot.
constexpr Point lift{0, Hand::lift};

// Where a tool must be to act on each thing.
constexpr Point overPan{254, 100}, overOil{222, 239}, overCurtain2{175, 55}, overCurtain4{400, 55};
constexpr Point onBeam1{20, 250}, onBeam2{300, 239}, onValveOfDoor3{324, 202}, overNothing{30, 120};

constexpr Point door2{175, 205}, door3{322, 205}, door4{396, 205}, tableKid{385, 215};

class Kitchen : public TestGame {
public:
    /// Levels count from 1.
    explicit Kitchen(int level, const DeviceOptions& device = {.screen = screen3x2}) : TestGame(device) {
        enter("office");
        // The definition captures the level and outlives this first visit, so a test that goes
        // back to the office and enters the scene again gets the same level. The level counts from
        // 1 and the table from 0, and `at` throws for a level that is not there.
        engine().scenes.define("kitchenMinigame", [this, level](Group& parent) {
            return parent.add<KitchenMinigame>(app(), levels.at(level - 1));
        });
        enter("kitchenMinigame");
        wait(1s);
    }

    Point placeOf(std::string_view picture) { return findImage(picture).value().position; }

    // Presses the tool at the middle of its picture and leaves the finger down, so a test can go
    // on with `carryOn` and has to end with `letGo`.
    void carry(std::string_view picture, Point to) {
        down(findImage(picture).value().bounds.center());
        carryOn(to);
    }
    void carryOn(Point to) {
        // The finger's place is kept because `letGo` has to release it exactly where it last
        // moved. The two steps give the game time to act on the move before anything is checked.
        move(finger_ = to + lift);
        wait(2 * stepDuration);
    }
    void letGo() { up(finger_); }

    // Takes the chair 30 above its position and lifts it to a height of 100, so that it has to
    // fall once it is let go. The last wait covers the fall: after `moveChairTo(30)` the chair
    // stands at about 30, 230.
    void moveChairTo(double x) {
        down(placeOf("kitchen-chair.png") - Point{0, 30});
        carryOn({x, 100});
        wait(500ms);
        letGo();
        wait(1500ms);
    }

    size_t count(std::string_view picture) { return findImages(picture).size(); }

    /// Absent while the sound is not playing.
    std::optional<double> volumeOf(const std::string& key) {
        // Channels count from 1. The sound on a channel is compared by the end of its path, as the
        // definition holds just the file's name. If several channels play the sound, the lowest
        // one answers.
        for (int channel = 1; channel <= Audio::channelCount; ++channel)
            if (engine().audio.soundOn(channel).ends_with(app().sounds.sounds_def.at(key).filename))
                return engine().audio.volume(channel);
        return {};
    }

    /// Of the fire nearest to a spot.
    double fireSize(Point near) {
        const auto gap = [near](const SeenNode& flame) { return distance(flame.position, near); };
        // A fire of size 1 is 50 units wide, so 1.3 stands for 65 units and 0.2 for 10. At least
        // one fire has to be burning, since the minimum of an empty range is undefined.
        return std::ranges::min(findImages("/fire.png"), {}, gap).bounds.width() / 50;
    }

    /// The pictures that swell in the time given.
    std::set<std::string> hintsWithin(Duration duration) {
        std::set<std::string> swollen;
        const auto sample = [this] {
            std::map<std::string, double> heights;
            // Heights are added up by name, because one name can match several pictures, such as
            // the closed doors. One of them swelling is enough to raise the sum.
            for (const char* name : {"/axe", "wrench", "water-bucket", "towel", "/dist", "door-closed"})
                for (const SeenNode& node : findImages(name)) heights[name] += node.bounds.height();
            return heights;
        };
        const auto atRest = sample();
        for (Duration waited{}; waited < duration; waited += 100ms) {
            wait(100ms);
            // A swelling has to exceed 3 units to count as a hint. A name that was absent at rest
            // makes `at` throw, so whatever may be on show during the wait must be there when it
            // begins.
            for (const auto& [name, height] : sample())
                if (height > atRest.at(name) + 3) swollen.insert(name);
        }
        return swollen;
    }

private:
    Point finger_;
};

/// Three fingers press, move, lift and get cancelled anywhere below the close button.
void letAToddlerHaveAGo(Kitchen& game, Random random) {
    const Screen& screen = game.engine().screen;
    // The 120 touches, 50ms apart, last six seconds. The phases are drawn without regard to order,
    // so a finger may move or lift without having pressed.
    for (int touch = 0; touch < 120; ++touch) {
        const Point at{random.real(screen.left(), screen.right()), random.real(70, screen.bottom())};
        game.engine().input.touch(static_cast<Phase>(random.integer(0, 3)), at, random.integer(0, 2));
        game.wait(50ms);
    }
    // Fingers may still be down at this point. They are cancelled so that whoever plays next
    // starts with free hands.
    game.engine().input.cancelAllTouches();
}

class KitchenLevels : public testing::TestWithParam<std::tuple<int, bool>> {};

// One launch serves all the seeds, since it costs more than a visit.
TEST_P(KitchenLevels, AreWonEvenAfterAToddlerHasHadAGo) {
    const auto [level, isWide] = GetParam();
    Kitchen game(level, {.screen = isWide ? screen20x9 : screen4x3});
    // The constructor has already entered the kitchen. Leaving it makes each seed's visit a fresh
    // one, built after the random numbers have been seeded.
    game.enter("office");
    for (int seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        // The session lasts through all twenty visits, so the coins pile up and only the
        // difference made by one visit can be checked.
        const int coins = game.app().session.coins;
        game.engine().random = Random(seed);
        game.enter("kitchenMinigame");
        // Seeds 4, 8, 12, 16 and 20 get the toddler, and the other fifteen are played from an
        // untouched room.
        if (seed % 4 == 0) letAToddlerHaveAGo(game, Random(seed));

        ASSERT_TRUE(players::playScene(game));
        EXPECT_EQ(game.progress(), 1);
        ASSERT_TRUE(players::collectReward(game));
        EXPECT_EQ(game.app().session.coins, coins + 1);
    }
}

// `Range` leaves out its end, so this gives levels 1 to 5, each on a narrow and a wide screen: ten
// tests.
INSTANTIATE_TEST_SUITE_P(All, KitchenLevels, testing::Combine(testing::Range(1, 6), testing::Bool()));

TEST(Kitchen, DrawsEveryLevelButTheFirstEvenly) {
    Random random(1);
    std::array<int, 5> draws{};
    // `drawLevel` returns a reference into `levels`, and the distance from the start of the table
    // is the level's index. Four levels share 4000 draws, hence about 1000 each.
    for (int i = 0; i < 4000; ++i) ++draws.at(&drawLevel(random) - levels.data());
    EXPECT_EQ(draws[0], 0);
    for (size_t level = 1; level < draws.size(); ++level) EXPECT_NEAR(draws[level], 1000, 100);
}

TEST(Kitchen, ShelvesTheToolsOfItsLevelAndCountsItsTasks) {
    // A fire on a curtain that does not hang, in levels 2 and 4, is no fire.
    const struct {
        std::vector<std::string> tools;
        size_t curtains, fires;
        // The number of tasks sets what each is worth in the other tests: 0.1 in level 1, a
        // quarter in levels 2 and 3, an eighth in level 5.
        int tasks;
    } cases[]{
        {{"axe", "wrench", "water-bucket", "towel", "dist"}, 3, 4, 10},
        {{"wrench", "towel"}, 2, 1, 4},
        {{"water-bucket", "dist"}, 4, 3, 4},
        {{"axe", "water-bucket", "towel"}, 2, 2, 7},
        {{"axe", "water-bucket", "towel"}, 2, 3, 8},
    };
    for (int level = 1; const auto& [tools, curtains, fires, tasks] : cases) {
        SCOPED_TRACE(level);
        Kitchen game(level);
        EXPECT_EQ(game.count("kitchen-curtain"), curtains);
        EXPECT_EQ(game.count("/fire.png"), fires);
        const Tasks levelTasks(levels[level - 1]);
        // This second room joins the stage beside the one being played, so the curtains and fires
        // are counted before it is added.
        const auto room = game.engine().stage.add<Room>(game.app(), levels[level - 1], Callback{});
        EXPECT_EQ(levelTasks.count(), tasks);
        EXPECT_EQ(levelTasks.solved(*room), 0) << "the room holds every task of its level";
        EXPECT_EQ(game.count("kitchen-ui-shadow"), tools.size());
        const double spacing = level == 1 ? 100 : 130.77;
        // The tools are listed from left to right and centred on 240. Five tools 100 apart start
        // at 240 - 4 * 50 = 40 and end at 440, while three tools 130.77 apart start at 109.23.
        for (double x = 240 - (tools.size() - 1) * spacing / 2; const std::string& tool : tools) {
            EXPECT_NEAR(game.placeOf("/" + tool + ".png").x, x, 0.1) << tool;
            x += spacing;
        }
        ++level;
    }
}

TEST(Kitchen, TheChairBlocksADoorUntilItIsCarriedAway) {
    Kitchen game(2);
    // The same point is tapped before and after the chair is moved. At first the tap is refused,
    // and later it opens the door, which takes the closed doors from five to four.
    const Point besideTheChair{410, 205};
    game.tap(door2);
    game.tap(besideTheChair);
    game.tap({313, 160});
    EXPECT_EQ(game.timesPlayed("locked"), 3) << "a locked door, a blocked one and a drawer";
    EXPECT_EQ(game.count("door-closed"), 5);

    game.moveChairTo(30);
    EXPECT_LT(distance(game.placeOf("kitchen-chair.png"), {30, 230}), 2) << "it falls where it was let go";
    game.tap(besideTheChair);
    EXPECT_EQ(game.count("door-closed"), 4);

    game.moveChairTo(450);
    game.tap(game.placeOf("door-open"));
    EXPECT_EQ(game.count("door-closed"), 5) << "closing is never blocked";
    game.tap({360, 205});
    EXPECT_EQ(game.count("door-closed"), 5);
}

TEST(Kitchen, AKidCountsOnceItHasWalkedOff) {
    for (const auto& [level, door, walk, share] :
         {std::tuple{5, door2, 4s, 1 / 8.0}, {3, door4, 7s, 1 / 4.0}}) {
        Kitchen game(level);
        if (level == 3) game.moveChairTo(30);
        // The first tap opens the door, and the second press, on the kid behind it, sends the kid
        // off.
        game.tap(door);
        game.down(door);
        game.up(door);
        // The two waits bracket the moment of counting. For a walk of 4s, progress is still 0
        // after 4.7s and has risen by 4.9s.
        game.wait(walk + 700ms);
        EXPECT_EQ(game.progress(), 0);
        game.wait(200ms);
        EXPECT_EQ(game.progress(), share);
        // Either of the two voices may be heard, so they are added up, and together they sound
        // once.
        EXPECT_EQ(game.timesPlayed("kidSaved1") + game.timesPlayed("kidSaved2"), 1);
    }
}

TEST(Kitchen, KidsMoanUntilTheLastIsSaved) {
    Kitchen game(3);
    const auto moans = [&] {
        return game.timesPlayed("kidSad1") + game.timesPlayed("kidSad2") + game.timesPlayed("kidSad3");
    };
    EXPECT_EQ(moans(), 1);
    game.moveChairTo(30);
    game.tap(door4);
    game.tap(door4);
    // The walk takes about 7s, so most of this wait lies after the only kid of level 3 has gone,
    // when a further moan would be wrong.
    game.wait(30s);
    EXPECT_EQ(moans(), 1);
}

TEST(Kitchen, TheWrenchClosesTheValveOnlyThroughAnOpenDoor) {
    Kitchen game(2);
    const Point home = game.placeOf("wrench");
    game.moveChairTo(30);
    // The door is still shut here, so the wrench flies home within 350ms and the gas goes on
    // hissing.
    game.carry("wrench", onValveOfDoor3);
    game.letGo();
    game.wait(350ms);
    EXPECT_EQ(game.placeOf("wrench"), home);
    EXPECT_TRUE(game.volumeOf("gas"));

    game.tap(door3);
    game.carry("wrench", onValveOfDoor3);
    game.letGo();
    EXPECT_FALSE(game.volumeOf("gas"));
    // The gas has stopped as soon as the wrench was let go, but the work goes on for about two
    // seconds. Picking the wrench up meanwhile does nothing, and the task counts when the work is
    // done.
    game.carry("wrench", overNothing);
    game.letGo();
    game.wait(1650ms);
    EXPECT_EQ(game.placeOf("wrench"), onValveOfDoor3) << "it cannot be taken off its work";
    EXPECT_EQ(game.progress(), 0);
    game.wait(500ms);
    EXPECT_EQ(game.progress(), 0.25);
    EXPECT_EQ(game.placeOf("wrench"), home);

    // On a valve that is already closed the wrench merely follows the finger. The closing sound
    // stays at one.
    game.carry("wrench", onValveOfDoor3);
    EXPECT_EQ(game.placeOf("wrench"), onValveOfDoor3);
    game.letGo();
    EXPECT_EQ(game.timesPlayed("closeGas"), 1);
}

TEST(Kitchen, WaterFeedsBurningFatAndShrinksACurtainFire) {
    Kitchen game(1);
    game.carry("water-bucket", overPan);
    game.wait(3s);
    EXPECT_NEAR(game.fireSize(overPan), 1.3, 0.01);
    // The bucket moves on without being let go. While it feeds the oil, the pan no longer gets
    // water and its fire sinks from 1.3 to about 0.92 within the second.
    game.carryOn(overOil - Point{0, 20});
    game.wait(1s);
    EXPECT_NEAR(game.fireSize(overOil), 1, 0.01);
    EXPECT_NEAR(game.fireSize(overPan), 0.92, 0.02);
    EXPECT_EQ(game.timesPlayed("fireEscalate"), 2);

    game.carryOn(overCurtain4);
    game.wait(3s);
    EXPECT_NEAR(game.fireSize(overCurtain4), 0.2, 0.01);
    EXPECT_EQ(game.volumeOf("waterFlow"), 0.75);
    game.letGo();
    game.wait(5s);
    // Left alone, the curtain fire grows back from 0.2 to 0.5, so the three seconds of water have
    // solved nothing.
    EXPECT_NEAR(game.fireSize(overCurtain4), 0.5, 0.01);
    EXPECT_FALSE(game.volumeOf("waterFlow"));
    EXPECT_EQ(game.progress(), 0);
}

TEST(Kitchen, TheCrackleFollowsTheCurtainFires) {
    Kitchen game(3);
    game.carry("/dist", overOil);
    // The oil fire goes out between 7.8s and 8.5s of spraying. The sound of the extinguisher stops
    // with it, even though the tool is still held.
    game.wait(7800ms);
    EXPECT_EQ(game.progress(), 0);
    EXPECT_TRUE(game.volumeOf("extinguisher"));
    game.wait(700ms);
    EXPECT_FALSE(game.volumeOf("extinguisher"));
    // Each burning curtain adds a third to the crackle. With the oil out two curtains are left,
    // then one, and after the last the sound stops altogether.
    EXPECT_NEAR(game.volumeOf("fire").value(), 2 / 3.0, 0.01);
    game.letGo();

    game.carry("water-bucket", overCurtain2);
    game.wait(5500ms);
    EXPECT_FALSE(game.volumeOf("waterFlow"));
    EXPECT_NEAR(game.volumeOf("fire").value(), 1 / 3.0, 0.01);
    game.carryOn(overCurtain4);
    game.wait(5500ms);
    EXPECT_FALSE(game.volumeOf("fire"));
    EXPECT_EQ(game.progress(), 0.75);
}

TEST(Kitchen, OnlyTheTowelLetGoOnThePanSmothersIt) {
    Kitchen game(1);
    const std::pair<const char*, Point> wrongMoves[]{
        {"/dist", overPan}, {"/dist", overCurtain4}, {"towel", overOil}, {"towel", overPan - Point{50, 0}}};
    for (const auto& [tool, spot] : wrongMoves) {
        game.carry(tool, spot);
        game.letGo();
        // Gives the rejected tool time to get home, so that the next move picks it up from its
        // shelf.
        game.wait(600ms);
    }
    EXPECT_EQ(game.timesPlayed("extinguisherStart") + game.timesPlayed("rag"), 0);
    EXPECT_EQ(game.count("/fire.png"), 4);

    // The second round follows at once and must not count the pan again: one of ten tasks makes
    // 0.1.
    for (int twice = 0; twice < 2; ++twice) {
        game.carry("towel", overPan);
        game.letGo();
    }
    game.wait(1s);
    EXPECT_EQ(game.count("/fire.png"), 3);
    EXPECT_EQ(game.progress(), 0.1);
    EXPECT_FALSE(game.volumeOf("firePan"));
    EXPECT_TRUE(game.volumeOf("fire"));
}

TEST(Kitchen, ABeamKeepsItsChopsAndFallsOnTheThird) {
    Kitchen game(5);
    game.carry("/axe", onBeam2);
    // The finger leaves just two steps after the axe has reached the beam. The axe does not follow
    // it and keeps chopping as long as the finger is down.
    game.carryOn(overNothing);
    game.wait(1500ms);
    EXPECT_EQ(game.timesPlayed("axe"), 2) << "the axe stays on the beam";
    EXPECT_LT(distance(game.placeOf("kitchen-chop2"), onBeam2), 12);
    game.letGo();
    game.wait(2s);
    EXPECT_EQ(game.timesPlayed("axe"), 2);

    // The two earlier chops are remembered, so one more blow shows the third. Progress waits until
    // the beam has fallen, roughly 1.3s after the axe came back.
    game.carry("/axe", onBeam2);
    game.wait(600ms);
    EXPECT_EQ(game.count("kitchen-chop3"), 1);
    EXPECT_EQ(game.progress(), 0);
    game.wait(750ms);
    EXPECT_EQ(game.progress(), 1 / 8.0);

    game.carryOn(onBeam1);
    game.wait(4s);
    // Level 5 starts with four beams, and two have fallen by now.
    EXPECT_EQ(game.count("kitchen-beam"), 2);
    EXPECT_EQ(game.count("kitchen-chop"), 0);
    EXPECT_EQ(game.progress(), 1 / 8.0) << "the stray beam is no task";
}

TEST(Kitchen, TheKidUnderTheTableWaitsForItsThreeBeamsAndWalksOutOfSight) {
    Kitchen game(5, {.screen = screen20x9});
    for (const Point beam : {onBeam2, Point{490, 174}, Point{380, 152}}) {
        // The kid is tapped before each beam falls, with three, two and one still in its way, and
        // stays silent each time.
        game.tap(tableKid);
        EXPECT_EQ(game.timesPlayed("kidSaved1") + game.timesPlayed("kidSaved2"), 0);
        game.carry("/axe", beam);
        game.wait(3s);
        game.letGo();
        game.wait(600ms);
    }
    EXPECT_EQ(game.count("kitchen-beam"), 1);
    game.tap(tableKid);
    // The kid has to be past the left edge of the wide screen before it counts. At 5.4s it is out
    // of sight, and by 5.6s the fourth of eight tasks is done.
    game.wait(5400ms);
    EXPECT_EQ(game.progress(), 3 / 8.0);
    EXPECT_LT(game.findImage("spine/").value().bounds.right, game.engine().screen.left());
    game.wait(200ms);
    EXPECT_EQ(game.progress(), 4 / 8.0);
}

TEST(Kitchen, HintsPointAtTheNextUsefulThingWhileTheHandIsEmpty) {
    using Hinted = std::set<std::string>;
    EXPECT_EQ(Kitchen(5).hintsWithin(5s), Hinted{"/axe"});
    EXPECT_EQ(Kitchen(3).hintsWithin(5s), Hinted{"water-bucket"});

    Kitchen game(2);
    // The constructor has already waited a second, so the first hint comes between 4.9s and 5.7s
    // after entering.
    EXPECT_EQ(game.hintsWithin(3900ms), Hinted{});
    EXPECT_EQ(game.hintsWithin(800ms), Hinted{"towel"});
    game.carry("towel", overPan);
    // No hint shows while a tool is held. Letting go starts the wait afresh, and the next hint
    // takes between 5.9s and 6.7s.
    EXPECT_EQ(game.hintsWithin(5s), Hinted{});
    game.letGo();
    EXPECT_EQ(game.hintsWithin(5900ms), Hinted{});
    EXPECT_EQ(game.hintsWithin(800ms), Hinted{"door-closed"});

    game.moveChairTo(470);
    game.tap({101, 205});
    game.tap({101, 205});
    // With this door open its valve can be reached, so the hint moves on to the wrench.
    game.tap(door3);
    EXPECT_EQ(game.hintsWithin(4s), Hinted{"wrench"});
    EXPECT_EQ(game.timesPlayed("valveShake"), 1);
}

TEST(Kitchen, NoFingerStrandsATool) {
    Kitchen game(3);
    const Point bucketHome = game.placeOf("water-bucket"), extinguisherHome = game.placeOf("/dist");
    game.carry("water-bucket", overCurtain2);
    // The last argument makes this a second finger. It can neither take another tool nor, by
    // tapping the bucket, stop the pouring of the first.
    game.drag(extinguisherHome, overOil + lift, 100ms, 1);
    game.tap(game.placeOf("water-bucket"), 1);
    EXPECT_EQ(game.placeOf("/dist"), extinguisherHome);
    EXPECT_TRUE(game.volumeOf("waterFlow"));

    // Caught again before it has left the fire, it stays in the hand and pours on.
    game.letGo();
    game.carry("water-bucket", overCurtain2);
    game.wait(1s);
    EXPECT_TRUE(game.volumeOf("waterFlow"));

    // A cancelled touch has to act like letting go: the bucket returns to its shelf and the water
    // stops.
    game.engine().input.cancelAllTouches();
    game.wait(350ms);
    EXPECT_EQ(game.placeOf("water-bucket"), bucketHome);
    EXPECT_FALSE(game.volumeOf("waterFlow"));
}

}  // namespace
}  // namespace ashvolo::kitchen
