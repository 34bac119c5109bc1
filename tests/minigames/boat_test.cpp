// The flood rescue's own rules: the push down the bank, steering, what the boat stops for, and the river.
#include "minigames/boat/river.hpp"
#include "players/players.hpp"
#include "support/test_game.hpp"
#include "toolkit/progress_bar.hpp"

namespace ashvolo::boat {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class BoatLaunch : public testing::Test {
protected:
    BoatLaunch() {
        // Entered first, so that leaving the intro has a hub to lead back to.
        game.enter("office");
        game.enter("boatIntro");
        game.wait(600ms);
    }

    // Works only while the intro is on show: without the image, value() throws.
    double boatX() { return game.findImage("boatIntro-boat").value().position.x; }

    /// Leaves the finger down, on the event that sets the boat afloat.
    void pushAfloat() {
        game.down({100, 150});
        // The number of events matters more than the distance: the boat gains only a few units for
        // each, however far the finger jumps. These 53 steps take the finger from 100 to 365.
        for (int event = 1; event <= 53; ++event) game.move({100 + 5 * event, 150});
    }

    void expectSilenceIn(const std::string& scene) {
        // The scene may change with a delay, so sounds are judged only after the intro has gone. A
        // failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(game.waitUntil([&] { return game.scene() != "boatIntro"; }, 5s));
        EXPECT_EQ(game.scene(), scene);
        EXPECT_THAT(game.soundsPlaying(), ElementsAre("sfx/bg_music.mp3"));
    }

    TestGame game;
};

TEST_F(BoatLaunch, OnlyADragToTheRightPushesAndItScrapesWhileTheFingerMoves) {
    game.down({200, 150});
    // Neither the move to the left nor the one straight up may shift the boat from 175.
    game.move({150, 150});
    game.move({150, 100});
    EXPECT_EQ(boatX(), 175);
    EXPECT_THAT(game.soundsPlaying(), Not(Contains("sfx/boat-slide.wav")));

    game.move({300, 100});
    game.move({302, 100});
    // Jumps of 150 and 2 together push the boat by no more than 3.75.
    EXPECT_EQ(boatX(), 175 + 2.25 + 1.5);
    // The second move keeps the scraping alive and does not start it twice.
    EXPECT_THAT(game.soundsPlaying(), Contains("sfx/boat-slide.wav").Times(1));
    game.wait(250ms);
    EXPECT_THAT(game.soundsPlaying(), Not(Contains("sfx/boat-slide.wav")));
}

TEST_F(BoatLaunch, HandsOverToTheRiverWithNoSoundOfItsOwn) {
    pushAfloat();
    game.wait(3200ms);
    EXPECT_EQ(game.scene(), "boatIntro");
    game.wait(200ms);
    EXPECT_EQ(game.scene(), "boatMinigame");
    EXPECT_THAT(game.soundsPlaying(),
                testing::UnorderedElementsAre("sfx/bg_music.mp3", "sfx/boat-engine.wav"));
}

TEST_F(BoatLaunch, TheBackKeyInMidPushLeavesNoSound) {
    game.down({100, 150});
    game.move({110, 150});
    game.key("back");
    // The finger keeps pushing after the back key, which must not start the scraping again while
    // the scene is leaving.
    game.slide({110, 150}, {200, 150}, 400ms);
    expectSilenceIn("office");
}

TEST_F(BoatLaunch, TheEngineDoesNotStartUnderTheCover) {
    pushAfloat();
    // The boat is afloat but its engine is not yet running when the player leaves. A start that is
    // still pending has to be dropped with the scene.
    game.wait(600ms);
    game.key("back");
    expectSilenceIn("office");
}

TEST_F(BoatLaunch, GivingUpWhileTheBoatLeavesLeadsToTheHub) {
    pushAfloat();
    game.wait(1500ms);
    players::tapImage(game, "close-btn");
    expectSilenceIn("office");
}

// Goes straight to the river without the intro. The boat travels towards smaller y, so "ahead" is
// a subtraction throughout.
class Flood : public testing::Test {
protected:
    Flood() {
        game.enter("boatMinigame");
        game.wait(600ms);
    }

    template <class T>
    std::vector<T*> all() {
        // Lists the visible nodes of a type, subclasses included. Hidden ones are left out, which
        // is how the tests see whether a bubble is silenced. The pointers are good only until the
        // game removes the node, so they are fetched anew after each wait.
        std::vector<T*> found;
        game.engine().stage.forEachInTree([&](Node& node) {
            if (auto* match = dynamic_cast<T*>(&node); match && node.isVisible) found.push_back(match);
        });
        return found;
    }

    River& river() { return *all<River>().at(0); }
    Boat& boat() { return *river().boat; }

    void touchBeside(double aside) { game.tap(boat().toStage() + Point{aside, -60}); }

    /// Lets the boat settle in a lane without getting anywhere.
    void putInLane(int lane) {
        // Steps the boat alone, without the rest of the game, and puts y back each time, so that
        // only the sideways movement remains.
        boat().headFor(lane);
        for (int step = 0; step < 200; ++step) {
            const double y = boat().y;
            boat().update(stepSeconds);
            boat().y = y;
        }
    }

    /// Carries the boat up the river, past everything.
    void sweep(double way, const Callback& afterStep) {
        // An inactive body touches nothing, so obstacles, docks and piers cannot stop the boat.
        boat().body().setActive(false);
        for (const double end = boat().y - way; boat().y > end; afterStep()) game.wait(100ms);
    }

    TestGame game;
};

TEST_F(Flood, ATouchPicksALaneByItsDistanceFromTheBoat) {
    // Up to about 20 units aside counts as touching the boat itself and sends it to the middle
    // lane: from lane 1, 19 gives 0. Further out it moves one lane towards the finger, and from an
    // outer lane 160 crosses two. The result stays between -1 and 1, so -60 from lane -1 changes
    // nothing.
    const struct {
        int from;
        double aside;
        int to;
    } cases[]{{0, 21, 1},   {0, -21, -1},  {1, 19, 0},    {-1, -19, 0}, {-1, 120, 0},
              {-1, 160, 1}, {1, -160, -1}, {-1, -60, -1}, {0, 260, 1}};
    for (const auto [from, aside, to] : cases) {
        putInLane(from);
        touchBeside(aside);
        EXPECT_EQ(boat().targetLane(), to) << from << " " << aside;
    }
}

TEST_F(Flood, TheBoatWaitsBehindAnObstacleUntilAnotherLaneIsPicked) {
    river().spawnObstacle(boat().y - 130, 0);
    game.wait(3s);
    const double waitingAt = boat().y;
    // A touch on the boat picks the middle lane again, which is the blocked one, so the boat must
    // not creep forward.
    touchBeside(0);
    game.wait(1s);
    EXPECT_EQ(boat().y, waitingAt);

    touchBeside(60);
    game.wait(400ms);
    // By now the boat is passing beside the obstacle, and a move to the far left would run into
    // it.
    touchBeside(-200);  // Not across the obstacle.
    game.wait(1500ms);
    EXPECT_NEAR(boat().laneProgress(), 1, 0.01);
    EXPECT_LT(boat().y, waitingAt - 120);
}

TEST_F(Flood, ASwerveNeverLeadsOntoTheBank) {
    for (const int lane : {-1, 1}) {
        putInLane(lane);
        game.wait(50ms);  // Until the obstacle before has let go.
        // Pushes the boat off the lane's centre towards the bank, so that swerving away from the
        // obstacle by the shorter way would lead ashore.
        boat().x += 8 * lane;
        river().spawnObstacle(boat().y - 50, lane);
        game.wait(50ms);
        // The blocked lane is marked, but the target stays the same: the boat waits instead of
        // leaving the river.
        EXPECT_EQ(boat().disabledLane, lane);
        EXPECT_EQ(boat().targetLane(), lane);
    }
}

TEST_F(Flood, AKidLandsInItsSeatWhateverIsTouchedAfterASwerve) {
    // From the middle lane, the boat touches the dock first and then brushes the obstacle beside it.
    auto house = river().add<House>(Bank::right);
    // Places the house so that its dock, not its own origin, lies 90 ahead of the boat.
    house->y = boat().y - 90 - house->dockPosition();
    const auto kid = river().add<Kid>(house->ledge());
    house->shelter(*kid);
    putInLane(1);
    game.wait(50ms);
    ASSERT_EQ(boat().state, Boat::State::embarking);
    Obstacle& obstacle = *river().add<Obstacle>();
    // Stages the brush by hand: the obstacle makes the boat swerve and is then removed. Clearing
    // the disabled lane leaves the boat free to follow any touch while the kid is still on its
    // way.
    obstacle.block(0, boat().y - 40);
    boat().avoid(obstacle);
    obstacle.remove();
    boat().disabledLane.reset();

    while (boat().getNumKids() == 0 && game.engine().now() < 10s) touchBeside(-200);
    // Compared on the stage, as the kid and the seat may have different parents. A kid that aimed
    // at where the boat was, and not where it is, would miss.
    EXPECT_LT(distance(kid->toStage(), boat().toStage(boat().slots[0].position)), 1);
}

TEST_F(Flood, AFullBoatSilencesTheCallsAndLandsItsKidsOneByOne) {
    // Fills all three seats, so the boat has no room for anyone who calls.
    for (auto& seat : boat().slots) seat.kid = boat().add<Kid>(seat.position);
    while (all<Kid>().size() == 3) river().spawnHouse(boat().y - 600);
    river().updateSOSbubbles();
    EXPECT_THAT(all<SosBubble>(), testing::IsEmpty());

    // Stops at the pier need the lane on its own side.
    putInLane(laneBeside(river().spawnPier(boat().y - 100)));
    ASSERT_TRUE(game.waitUntil([&] { return boat().getNumKids() == 0; }, 3s));
    const ProgressBar& bar = *all<ProgressBar>().at(0);
    game.wait(300ms);
    // One kid is counted every half second, each worth a ninth of the bar, so the third brings it
    // to 3/9.
    for (const int saved : {0, 1, 2, 3}) {
        game.wait(500ms);
        EXPECT_DOUBLE_EQ(bar.progress(), saved / 9.0);
    }
    // Empty again, the boat has picked up speed upstream, and the calls return because there are
    // seats to fill.
    EXPECT_LT(boat().speed(), -80);
    EXPECT_THAT(all<SosBubble>(), Not(testing::IsEmpty()));
}

TEST(RidingKid, LooksTowardsTheLatestPierButNeverBackwards) {
    TestGame game;
    Group& stage = game.engine().stage;
    const auto boat = stage.addGroup({240, 260});
    const auto kid = stage.add<Kid>(Point{});
    // The other reasons to turn are switched off, so that only the pier moves the kid.
    kid->drawAttention = kid->lookAtBoat = false;
    kid->lookAtPier = true;

    // Angles are taken from the boat at {240, 260}, with 0 straight ahead. A pier 200 to the right
    // and 200 ahead gives 45. Level with the boat or behind it the result is 90 on either side,
    // while one unit ahead on the left gives -89.7, from atan(200 / 1).
    const struct {
        Point pier;
        double rotation;
    } cases[]{
        {{240, 0}, 0},   {{40, 60}, -45}, {{440, 60}, 45},  {{440, 260}, 90}, {{440, 460}, 90},
        {{40, 260}, 90}, {{40, 460}, 90}, {{240, 460}, 90}, {{40, 261}, 90},  {{40, 259}, -89.7},
    };
    for (const auto [pier, rotation] : cases) {
        kid->update(*boat, stage.addGroup(pier).get());
        EXPECT_NEAR(kid->rotation, rotation, 0.1) << pier.x << " " << pier.y;
    }
    // Before the first pier, and once the latest has gone.
    kid->update(*boat, nullptr);
    // Without a pier the kid keeps its last angle, which is why the case of -89.7 has to stay at
    // the end of the table.
    EXPECT_NEAR(kid->rotation, -89.7, 0.1);
}

TEST_F(Flood, HousesAndPiersComeInTurnAndNoKidIsCutOff) {
    std::string seen;
    // Only what lies beyond this mark is new. The mark moves on with each find, so nothing is
    // counted twice though it stays in view for many steps.
    double last = all<House>().at(0)->y;
    std::optional<Bank> pierSide;
    // Objects come every 195 units, so 41 of them are passed: hhhhhP makes 6 and seven rounds of
    // hhhhP make 35. The trailing h* allows for those already placed ahead.
    sweep(195 * 41.5, [&] {
        for (const Pier* pier : all<Pier>()) {
            if (pier->y >= last) continue;
            seen += 'P';
            last = pier->y;
            pierSide = pier->side;
        }
        for (const House* house : all<House>()) {
            if (house->y >= last) continue;
            seen += 'h';
            last = house->y;
            // The first house after a pier must stand on the pier's side. The exchange clears the
            // side, so later houses are compared with themselves and pass.
            EXPECT_EQ(house->side, std::exchange(pierSide, {}).value_or(house->side));
            const Obstacle* obstacle = std::ranges::min(all<Obstacle>(), {}, &Node::y);
            EXPECT_EQ(obstacle->y, house->y);
            // An obstacle shares its y with the house, so it must not block the lane from which a
            // waiting kid is picked up.
            EXPECT_FALSE(house->kid && obstacle->disabledLane() == laneBeside(house->side));
        }
    });
    EXPECT_THAT(seen, testing::MatchesRegex("hhhhhP(hhhhP){7}h*"));
}

TEST_F(Flood, TenMinutesOnTheRiverDoNotGrowTheNumberOfObjects) {
    // A full boat, so that the kids who are passed have hidden bubbles.
    for (auto& seat : boat().slots) seat.kid = boat().add<Kid>(seat.position);
    const auto mostDuring = [&](Duration time) {
        LiveCounts most;
        // Converts time into distance at 90 units a second.
        sweep(90 * toSeconds(time), [&] {
            const LiveCounts now = game.engine().liveCounts();
            for (auto count : {&LiveCounts::nodes, &LiveCounts::tweens, &LiveCounts::timers,
                               &LiveCounts::listeners, &LiveCounts::bodies})
                most.*count = std::max(most.*count, now.*count);
        });
        return most;
    };
    // The pools grow a little for the odd dense grove; one leak for each kid would add over a hundred.
    const LiveCounts early = mostDuring(2min), late = mostDuring(8min);
    EXPECT_LE(late.nodes, early.nodes + 12);
    EXPECT_LE(late.tweens, early.tweens + 8);
    EXPECT_LE(late.timers, early.timers + 2);
    EXPECT_LE(late.listeners, early.listeners + 2);
    EXPECT_LE(late.bodies, early.bodies + 2);
}

}  // namespace
}  // namespace ashvolo::boat
