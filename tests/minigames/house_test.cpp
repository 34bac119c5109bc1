/*
 * Tests the burning house in its two halves, first the net that catches the kids and then the hose
 * that puts out the fires. Most tests play through the whole mission by touch, so they first wait
 * for the carriers to walk in, or catch every kid to reach the hose. The others put a net, or
 * fires and a stream, on a bare stage and drive them directly. Times and places are compared
 * closely, so the waits belong to what is being tested.
 */
#include "minigames/house/fires.hpp"
#include "minigames/house/net.hpp"
#include "minigames/house/stream.hpp"
#include "players/players.hpp"
#include "support/test_game.hpp"

namespace ashvolo::house {
namespace {

using testing::Contains;
using testing::Not;

constexpr const char* waterSound = "sfx/hosing.wav";

/// The heads of the kids who stand upstairs.
std::vector<SeenNode> waitingKids(TestGame& game) {
    auto heads = game.findImages("spine/head/");
    // Y grows downwards, so heads below 131 belong to someone who is not waiting at a window.
    std::erase_if(heads, [](const SeenNode& head) { return head.position.y > 131; });
    return heads;
}

double netX(TestGame& game) {
    return game.findImage("images/net.png").value().position.x;
}

/// Until the carriers have walked in.
void startNet(TestGame& game) {
    game.enter("houseMinigame");
    game.wait(6500ms);
}

/// Just after a kid takes off: the sound is short.
bool isJumping(TestGame& game) {
    // True for a short while after the take-off, so callers have to poll it often enough to catch
    // the moment.
    return testing::Value(game.soundsPlaying(), Contains("sfx/lift-item02.wav"));
}

/// Holds the net under each kid in turn, until the hose takes over.
void catchEveryKid(TestGame& game) {
    game.enter("houseMinigame");
    // The net leaves the stage when this half is over, which ends the loop. Every 300 ms the
    // finger is put under the first kid still waiting, and the two-minute limit stops a rescue
    // that makes no headway.
    while (game.findImage("images/net.png")) {
        const auto kids = waitingKids(game);
        if (!kids.empty()) game.down({kids.front().position.x, 280});
        game.wait(300ms);
        ASSERT_LT(game.engine().now(), 2min);
    }
}

// Looks for the characters directly under a net, whose place in the tree does not matter.
std::vector<SpineCharacter*> carriersIn(Group& root) {
    std::vector<SpineCharacter*> carriers;
    root.forEachInTree([&](Node& node) {
        if (const auto* net = dynamic_cast<Net*>(&node))
            for (const auto& child : net->children())
                if (auto* carrier = dynamic_cast<SpineCharacter*>(child.get())) carriers.push_back(carrier);
    });
    return carriers;
}

/// Absent while the sound is not playing.
std::optional<double> volumeOf(TestGame& game, const std::string& key) {
    for (int channel = 1; channel <= Audio::channelCount; ++channel)
        if (game.engine().audio.soundOn(channel).ends_with(game.app().sounds.sounds_def.at(key).filename))
            return game.engine().audio.volume(channel);
    return {};
}

TEST(NetRescue, TheCarriersStrideAsFastAsTheNetSteps) {
    TestGame game;
    game.start();
    const auto net = game.engine().stage.add<Net>(game.app());
    const struct {
        bool allowMovement;
        std::optional<double> finger;  ///< From the net.
        // Between standing and full stride the pace is the distance divided by 25: 20 gives 0.8
        // and 2 gives 0.08, while 100 would give 4 and is held at 2. With no finger, or one less
        // than 1 away, the carriers walk on the spot at pace 1.
        double pace;
    } cases[]{
        {false, 100, 2},  {true, {}, 1},   {true, 0, 1},    {true, 100, 2},
        {true, -20, 0.8}, {true, 2, 0.08}, {true, -0.9, 1}, {true, 0.5, 1},
    };
    for (const auto& [allowMovement, finger, pace] : cases) {
        SCOPED_TRACE(testing::Message() << allowMovement << " " << finger.value_or(-1));
        net->moveTo({240, 300});
        net->allowMovement = allowMovement;
        // The step that steer answers is handed on to animate, which sets the stride by it.
        const double step = net->steer(finger ? std::optional(net->x + *finger) : std::nullopt);
        net->animate(stepSeconds, step);
        EXPECT_EQ(net->x, 240 + step);
        for (const SpineCharacter* carrier : carriersIn(game.engine().stage))
            EXPECT_NEAR(carrier->state.timeScale, pace, 1e-9);
    }
}

TEST(NetRescue, AFingerHeldStillLetsTheCarriersStand) {
    TestGame game;
    startNet(game);
    const auto haveStood = [&] {
        const auto carriers = carriersIn(game.engine().stage);
        return std::ranges::all_of(carriers, [](const SpineCharacter* carrier) {
            // The name alone is not enough: while the poses still blend, the carriers have not
            // come to rest.
            return carrier->state.currentName() == POSE_STANDING_NET && !carrier->state.isMixing();
        });
    };
    // Off to the left at full stride, and back to a spot between two windows, where no kid jumps and
    // holds the net.
    game.down({30, 280});
    game.wait(300ms);
    // Makes sure they are walking first, or the check below could pass without any change.
    ASSERT_FALSE(haveStood());
    game.move({290, 280});
    EXPECT_TRUE(game.waitUntil(haveStood, 2500ms));
}

TEST(NetRescue, LiftingAFingerWhileTheCarriersWalkInOrOutLeavesThemWalking) {
    TestGame game;
    game.enter("houseMinigame");
    game.wait(5s);  // The truck has stopped, and the carriers walk in.
    const double before = netX(game);
    game.down({100, 280});
    game.up({100, 280});
    game.wait(100ms);
    // The net keeps moving although the finger has gone, because the carriers are still on their
    // way in.
    EXPECT_NE(netX(game), before);
    for (const SpineCharacter* carrier : carriersIn(game.engine().stage)) {
        EXPECT_EQ(carrier->pose(), POSE_MOVING_NET);
        EXPECT_EQ(carrier->state.currentName(), POSE_MOVING_NET);
    }

    // Once the player steers, a lifted finger stands them.
    game.wait(1500ms);
    game.down({netX(game), 280});
    game.up({netX(game), 280});
    game.wait(stepDuration);
    for (const SpineCharacter* carrier : carriersIn(game.engine().stage))
        EXPECT_EQ(carrier->pose(), POSE_STANDING_NET);
}

TEST(NetRescue, WhileAKidIsInTheAirTheCarriersWalkOnTheSpot) {
    TestGame game;
    startNet(game);
    const auto hasJumped = [&] { return isJumping(game); };
    // Swaying beneath the kid keeps the carriers walking up to the moment it jumps.
    const double kidX = waitingKids(game).at(0).position.x;
    game.down({kidX, 280});
    // Each 150 ms without a jump sends the finger to the other side of the kid, 20 away. Forty
    // turns make a limit of six seconds.
    for (int sway = 0; !game.waitUntil(hasJumped, 150ms); ++sway) {
        ASSERT_LT(sway, 40);
        game.move({kidX + (sway % 2 == 0 ? 20 : -20), 280});
    }
    const double underTheKid = netX(game);
    game.wait(200ms);
    EXPECT_EQ(netX(game), underTheKid);
    for (const SpineCharacter* carrier : carriersIn(game.engine().stage)) {
        EXPECT_EQ(carrier->pose(), POSE_MOVING_NET);
        // The net is held in place, so its step no longer sets the stride and the legs keep to
        // pace 1.
        EXPECT_EQ(carrier->state.timeScale, 1);
    }
    // Lifting the finger stands them still, even then.
    game.up({kidX, 280});
    game.wait(stepDuration);
    for (const SpineCharacter* carrier : carriersIn(game.engine().stage))
        EXPECT_EQ(carrier->pose(), POSE_STANDING_NET);
}

TEST(NetRescue, AKidJumpsAfterAWholeSecondAboveTheNetWhichThenWaitsForIt) {
    TestGame game;
    startNet(game);
    const auto hasJumped = [&] { return isJumping(game); };
    const double kidX = waitingKids(game).at(0).position.x;

    // Three visits of 900 ms add up to 2.7 seconds beneath the kid, yet it must not jump: leaving
    // starts the count afresh.
    for (int visit = 0; visit < 3; ++visit) {
        game.down({kidX, 280});
        ASSERT_FALSE(game.waitUntil(hasJumped, 900ms));
        game.move({290, 280});  // Between two windows.
        ASSERT_FALSE(game.waitUntil(hasJumped, 900ms));
    }
    game.move({kidX, 280});
    ASSERT_TRUE(game.waitUntil(hasJumped, 1500ms));

    const double underTheKid = netX(game);
    // The finger leaves for the far left during the jump. The net stays for the first 900 ms and
    // has gone more than 100 within the second after that.
    game.move({0, 280});
    game.wait(900ms);
    EXPECT_EQ(netX(game), underTheKid);
    game.wait(1s);
    EXPECT_LT(netX(game), underTheKid - 100);
}

TEST(NetRescue, TheNetFollowsWhicheverFingerIsLeftAcrossAWideScreen) {
    TestGame game({.screen = screen20x9});
    startNet(game);
    game.down({-60, 280}, 0);
    game.down({580, 280}, 1);
    game.wait(2s);
    // The finger that came last leads, and when it lifts, the net turns back to the one still
    // held. Both points lie beyond the sides of a narrower screen.
    EXPECT_NEAR(netX(game), 580, 1);
    game.up({580, 280}, 1);
    game.wait(3s);
    EXPECT_NEAR(netX(game), -60, 1);

    game.move({100, 280}, 0);
    // The cancel comes before any step could follow the move to 100, so the net has to stay at
    // -60.
    game.cancel({100, 280}, 0);
    game.wait(1s);
    EXPECT_NEAR(netX(game), -60, 1);
}

TEST(HouseFire, TheWaterIsOffUntilTheHoseIsConnectedAndOnceTheFiresAreOut) {
    TestGame game;
    catchEveryKid(game);
    // These are the fingers that put out two of the fires in the Hosing cases below. Here they aim
    // for 1.8 seconds each, and the fires must keep their full width of 50.
    for (const Point finger : {Point{345, 240}, Point{290, 170}}) {
        game.down(finger);
        game.wait(1800ms);
        for (const SeenNode& fire : game.findImages("images/fire.png"))
            EXPECT_NEAR(fire.bounds.width(), 50, 0.1);
    }
    EXPECT_THAT(game.soundsPlaying(), Contains(waterSound));
    ASSERT_TRUE(players::playScene(game));
    EXPECT_THAT(game.soundsPlaying(), Not(Contains(waterSound)));
}

TEST(HouseFire, EachFireOutFillsASixthOfTheBarAndQuietensTheCrackle) {
    TestGame game;
    catchEveryKid(game);
    std::vector<Fire*> fires;
    game.engine().stage.forEachInTree([&](Node& node) {
        if (auto* fire = dynamic_cast<Fire*>(&node)) fires.push_back(fire);
    });
    ASSERT_EQ(fires.size(), 3);
    // The rescued kids account for the first half of the bar, which leaves a sixth for each of the
    // three fires.
    EXPECT_DOUBLE_EQ(game.progress(), 0.5);

    for (int out = 1; out <= 3; ++out) {
        SCOPED_TRACE(out);
        fires[out - 1]->setSize(0.198);  // Not big enough to grow back above a fifth.
        game.wait(600ms);
        EXPECT_DOUBLE_EQ(game.progress(), 0.5 + out / 6.0);
        // After one fire the volume is two thirds. After the last it is 0, but the sound must
        // still be on a channel, since a missing one has no value to read.
        EXPECT_NEAR(volumeOf(game, "fire").value(), 1 - out / 3.0, 1e-9);
    }
}

/// The fires and the water, without the mission around them.
class Hosing : public testing::TestWithParam<Size> {
protected:
    // No mission is entered here, so the fixture sets the gravity that bends the water.
    Hosing() {
        game.start();
        game.engine().physics.setGravity({0, 9});
    }

    Handle<Stream> hoseAt(Point finger) {
        const auto stream = game.engine().stage.add<Stream>();
        // The handler holds its own copies of the handle and the finger, because it goes on
        // running after hoseAt has returned.
        stream->onFrame([stream, finger] {
            stream->tick(stepSeconds);
            stream->positionHose(finger);
        });
        return stream;
    }

    /// New fires, drawn again and again until one burns at `spot`, and grown to their full size.
    Handle<Node> lightFireAt(Point spot) {
        // Ends when a draw has a fire at exactly this place, so the spot must be one where fires
        // can burn. The handle turns empty once that fire is gone, and the tests wait for this.
        while (true) {
            fires.remove();
            fires = game.engine().stage.add<Fires>(game.app());
            for (int step = 0; step < 100; ++step) fires->grow();
            for (const auto& fire : fires->children())
                if (fire->position() == spot) return *fire;
        }
    }

    TestGame game{{.screen = GetParam()}};
    Handle<Fires> fires;
};

TEST_P(Hosing, PutsOutEveryFireInAFewSeconds) {
    struct Case {
        Point spot, finger;
        Duration least, most;
    };
    const Case cases[] = {
        {{120, 174}, {120, 175}, 2s, 5s},  {{250, 258}, {260, 245}, 3s, 5s},
        {{340, 229}, {345, 240}, 5s, 11s}, {{292, 160}, {290, 170}, 5s, 11s},
        {{220, 76}, {220, 60}, 15s, 21s},  // At or near the full reach, where the shots are rarest.
    };
    for (const auto& [spot, finger, least, most] : cases) {
        SCOPED_TRACE(spot.x);
        const auto fire = lightFireAt(spot);
        // The fires grow back on every frame while the water shrinks them, so the times measure
        // the hose against that growth.
        fires->onFrame([this] {
            fires->grow();
            fires->putOutSmallFires();
        });
        auto stream = hoseAt(finger);
        // The fire must outlast the least time and be gone by the most: the one at 220, 76 still
        // burns after 15 seconds and has 6 more to go out.
        EXPECT_FALSE(game.waitUntil([&] { return !fire; }, least));
        EXPECT_TRUE(game.waitUntil([&] { return !fire; }, most - least));
        // Without this the next case would have two hoses at work.
        stream.remove();
    }
}

TEST_P(Hosing, TheWaterThatIsSeenIsTheWaterThatWorks) {
    for (const Point finger : {Point{100, 150}, {200, 230}, {220, 60}, {300, 180}, {340, 260}, {470, 100}}) {
        SCOPED_TRACE(finger.x);
        auto stream = hoseAt(finger);
        game.wait(1700ms);

        std::vector<Point> probePath, drops;
        // The bodies are gathered over ten steps to trace their path, while the drops are taken
        // once, at the end.
        for (int step = 0; step < 10; ++step) {
            game.wait(stepDuration);
            for (const auto& child : stream->children())
                if (child->hasBody()) probePath.push_back(child->position());
        }
        stream->forEachInTree([&](Node& node) {
            if (const auto* emitter = dynamic_cast<Emitter*>(&node))
                for (const auto& drop : emitter->particles())
                    drops.push_back(emitter->toStage(drop.position));
        });

        const auto shareNear = [](const std::vector<Point>& points, const std::vector<Point>& others) {
            const auto isNear = [&](Point point) {
                return std::ranges::any_of(others, [&](Point other) { return distance(point, other) < 25; });
            };
            // The share of points with at least one other within 25. An empty list gives 0 divided
            // by 0, which is greater than nothing, so the check fails.
            return static_cast<double>(std::ranges::count_if(points, isNear)) / points.size();
        };
        // Both directions are needed: the first finds water seen where no body flies, the second
        // bodies that fly where no water is seen.
        EXPECT_GT(shareNear(drops, probePath), 0.85);
        EXPECT_GT(shareNear(probePath, drops), 0.9);
        stream.remove();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, Hosing, testing::Values(screen4x3, screen20x9),
                         [](const auto& test) { return test.param == screen4x3 ? "4x3" : "20x9"; });

}  // namespace
}  // namespace ashvolo::house
