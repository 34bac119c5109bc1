// The living room's own rules, tried by touch.
#include <map>

#include "minigames/livingroom/kids.hpp"
#include "players/players.hpp"
#include "support/test_game.hpp"

namespace ashvolo::livingroom {
namespace {

using testing::Contains;
using testing::Not;

constexpr Point drawer{39, 158}, risenKey{40, 92}, fuseBox{440, 114};
// A held tool floats 50 above the finger: with the finger at 240, 100 the tool is at 240, 50. The
// second offset leads from the spot the light should fall on to the finger that holds it.
constexpr Point belowTool{0, 50}, behindBeam{50, 80};

class Room : public TestGame {
public:
    explicit Room(const DeviceOptions& device = {}) : TestGame(device) {
        enter("office");
        enter("livingroomMinigame");
        // The pointers belong to the scene and are good only while it stays on the stage.
        engine().stage.forEachInTree([this](Node& node) {
            if (auto* kid = dynamic_cast<Kid*>(&node)) kids.push_back(kid);
        });
        wait(600ms);
    }

    /// From left to right, as they start.
    std::vector<Kid*> kids;

    Point placeOf(std::string_view picture) { return findImage(picture).value().position; }
    double fireSize() { return findImage("/fire.png").value().bounds.width() / 50; }

    // Leaves the finger down on the tool. `carryOn` moves it further, and `letGo` releases it at
    // the last place and waits until a tool has got home.
    void carry(std::string_view picture, Point finger) {
        down(placeOf(picture));
        carryOn(finger);
    }
    void carryOn(Point finger) {
        move(finger_ = finger);
        wait(2 * stepDuration);
    }
    void letGo() {
        up(finger_);
        wait(400ms);
    }

    // The key rises out of the opened drawer and has to be tapped there before it can be carried.
    // The waits cover both movements, and a tap that comes too early would miss it.
    void fetchKey() {
        tap(drawer);
        wait(600ms);
        tap(risenKey);
        wait(1100ms);
    }
    void openFuseBox() {
        fetchKey();
        carry("livingroom-key", fuseBox + belowTool);
        letGo();
    }
    void spray() { carry("/dist.png", placeOf("/fire.png") + Point{0, -20} + belowTool); }
    void putOutFire() {
        spray();
        wait(7s);
        letGo();
    }
    // Leaves both the power and the fire out, which a lit kid needs before it will walk, and so
    // two of the seven tasks done. The box must be open before the tap can cut the power.
    void makeSafe() {
        openFuseBox();
        tap(fuseBox);
        putOutFire();
    }

    void shineOn(const Kid& kid) {
        // Aims at 75 above the kid's position. For a kid at 200, 220 the light falls on 200, 145
        // and the finger goes to 250, 225.
        const Point finger = kid.position() + Point{0, -75} + behindBeam;
        // The first call picks the light up and later ones just move it, so calling this again and
        // again follows a walking kid.
        engine().input.isDown(0) ? carryOn(finger) : carry("/light.png", finger);
    }
    void waitUntilUpright(const Kid& kid) {
        // A kid stands at full height when its `yScale` is 0.6. A failed assertion here leaves
        // this helper but does not stop the test that called it.
        ASSERT_TRUE(waitUntil([&] { return kid.isVisible && kid.yScale == 0.6; }, 2min));
    }

private:
    Point finger_;
};

TEST(Livingroom, TheFuseBoxOpensOnlyToTheKeyLetGoOnIt) {
    Room room;
    room.tap(fuseBox);
    EXPECT_EQ(room.timesPlayed("locked"), 1);
    // Any tool but the key leaves the box locked. The check that the door is still there comes
    // further down, after the key has had its own failed try.
    room.carry("/dist.png", fuseBox + belowTool);
    room.letGo();

    room.tap(drawer);  // Opened and shut again: the key stays out.
    room.fetchKey();
    EXPECT_EQ(room.timesPlayed("closeItem"), 1);
    room.carry("livingroom-key", fuseBox + belowTool);
    // The key passes over the box but is let go elsewhere, which must not open it.
    room.carryOn({240, 160});
    room.letGo();
    EXPECT_TRUE(room.findImage("fusebox-door"));

    room.carry("livingroom-key", fuseBox + belowTool);
    room.letGo();
    EXPECT_FALSE(room.findImage("fusebox-door"));
    EXPECT_EQ(room.progress(), 0);
}

TEST(Livingroom, AFingerThatCarriesAToolAcrossTheOpenFuseBoxCutsThePowerOnce) {
    Room room;
    room.openFuseBox();
    // Without `belowTool` the finger itself, and not the tool, comes to lie on the switch.
    room.carry("/dist.png", fuseBox);
    room.letGo();
    EXPECT_EQ(room.timesPlayed("fuse"), 1);
    EXPECT_DOUBLE_EQ(room.progress(), 1.0 / 7);

    // The key turned again only clicks.
    room.carry("livingroom-key", fuseBox + belowTool);
    room.letGo();
    EXPECT_EQ(room.timesPlayed("fuseboxUnlock"), 2);
    EXPECT_TRUE(room.findImage("fusebox-open-off"));
    EXPECT_EQ(room.timesPlayed("fuse"), 1);
    EXPECT_DOUBLE_EQ(room.progress(), 1.0 / 7);

    // The cable must have crackled before, or silence over the next ten seconds would prove
    // nothing.
    const int crackles = room.timesPlayed("electricCable");
    room.wait(10s);
    EXPECT_GT(crackles, 0);
    EXPECT_EQ(room.timesPlayed("electricCable"), crackles);
}

TEST(Livingroom, TheFireGrowsBackUnlessItIsSprayedToTheEnd) {
    Room room;
    room.spray();
    room.wait(6s);
    // Six seconds of spraying bring the fire down to 0.16, a width of 8. Some 1.4s after the
    // release it is back at 0.7, a width of 35, so the second spraying has to do the whole work
    // again.
    EXPECT_NEAR(room.fireSize(), 0.16, 0.01);
    room.letGo();
    EXPECT_THAT(room.soundsPlaying(), Not(Contains("sfx/extinguisher02.wav")));
    room.wait(1s);
    EXPECT_NEAR(room.fireSize(), 0.7, 1e-6);

    room.spray();
    room.wait(6700ms);
    EXPECT_DOUBLE_EQ(room.progress(), 1.0 / 7);
    EXPECT_THAT(room.soundsPlaying(), Not(Contains("sfx/extinguisher02.wav")));
    EXPECT_THAT(room.soundsPlaying(), Not(Contains("sfx/fire.wav")));
}

TEST(Livingroom, ASecondFingerNeitherTakesNorMovesNorDropsATool) {
    Room room;
    const Point extinguisher = room.placeOf("/dist.png");
    room.carry("/light.png", {200, 100});
    const Point held = room.placeOf("livingroom-light");
    room.drag(extinguisher, {300, 100}, 100ms, 1);
    room.wait(400ms);
    EXPECT_EQ(room.placeOf("livingroom-light"), held);
    EXPECT_EQ(room.timesPlayed("flashlight"), 1);
    EXPECT_EQ(room.placeOf("/dist.png"), extinguisher);
}

TEST(Livingroom, AToolGoesHomeHoweverItsFingerLeaves) {
    Room room;
    // Opens the drawer so that the risen key lies ready for the second way of letting go.
    room.tap(drawer);
    room.wait(600ms);
    const Point home = room.placeOf("/light.png"), aside{200, 100};
    const Callback ways[]{
        [&] { room.cancel(aside); },
        [&] { room.up(risenKey); },  // The key swallows the release.
        [&] {
            // The finger lifts far outside the screen, with no move there beforehand.
            room.up({-500, 0});
        },
    };
    for (const Callback& leave : ways) {
        room.carry("/light.png", aside);
        leave();
        room.wait(400ms);
        EXPECT_EQ(room.placeOf("/light.png"), home);
    }
}

TEST(Livingroom, AToolCaughtOnItsWayHomeStaysInTheHand) {
    Room room;
    room.drag(room.placeOf("/dist.png"), {400, 100});
    // The way home is not over after 150ms. The long wait after the catch shows that it was called
    // off: still running, it would have pulled the tool out of the hand.
    room.wait(150ms);
    room.carry("/dist.png", {240, 100});
    room.wait(1s);
    EXPECT_EQ(room.placeOf("/dist.png"), Point(240, 50));
}

TEST(Livingroom, ALitKidOnlyTurnsUntilBothTheFireAndThePowerAreOut) {
    for (const bool isFireOut : {false, true}) {
        Room room;
        room.openFuseBox();
        // Each round removes just one of the two dangers. The kid then turns round and back again
        // but does not leave its place.
        isFireOut ? room.putOutFire() : room.tap(fuseBox);
        const Kid& kid = *room.kids[0];
        room.waitUntilUpright(kid);
        room.shineOn(kid);
        EXPECT_TRUE(room.waitUntil([&] { return kid.xScale < 0; }, 700ms));
        EXPECT_TRUE(room.waitUntil([&] { return kid.xScale > 0; }, 700ms));
        EXPECT_EQ(kid.position(), Point(200, 220));
    }
}

TEST(Livingroom, AKidLitInMidDuckWalksAndNeverHidesAgain) {
    Room room;
    room.makeSafe();
    const Kid& kid = *room.kids[0];
    room.waitUntilUpright(kid);
    // Below 0.55 the kid has begun to duck from its upright 0.6 but is still visible.
    ASSERT_TRUE(room.waitUntil([&] { return kid.yScale < 0.55; }, 2min));
    room.shineOn(kid);
    room.wait(500ms);
    room.letGo();

    const Point stop = kid.position();
    // Half a second of light takes the kid about 35 units to the left. It stops when the light
    // goes and then waits there, upright, for the next beam.
    EXPECT_NEAR(stop.x, 200 - 35, 3);
    EXPECT_FALSE(room.waitUntil([&] { return !kid.isVisible || kid.position() != stop; }, 30s));
    EXPECT_TRUE(players::playScene(room));
}

TEST(Livingroom, AHiddenKidStaysHiddenUnderTheBeam) {
    Room room;
    room.makeSafe();
    const Kid& kid = *room.kids[0];
    ASSERT_TRUE(room.waitUntil([&] { return !kid.isVisible; }, 2min));
    room.shineOn(kid);
    EXPECT_FALSE(room.waitUntil([&] { return kid.isVisible || kid.x != 200; }, 30s));
}

TEST(Livingroom, AKidLeftAtTheEdgeRunsOffAndIsCountedOnce) {
    Room room;
    room.makeSafe();
    const Kid& kid = *room.kids[0];
    room.waitUntilUpright(kid);
    // Follows the kid to the left edge. The limit of 200 rounds, each two steps long, keeps a kid
    // that will not walk from hanging the test.
    for (int step = 0; step < 200 && kid.x >= 20; ++step) room.shineOn(kid);
    room.letGo();
    // The light finds the kid already running off, which must not count it a second time. Progress
    // is still 2/7 here and reaches 3/7 once the kid is gone.
    room.shineOn(kid);
    EXPECT_DOUBLE_EQ(room.progress(), 2.0 / 7);
    room.wait(2s);
    EXPECT_DOUBLE_EQ(room.progress(), 3.0 / 7);
    // The same `Kid` object is used again and now stands at another place.
    EXPECT_EQ(kid.position(), Point(150, 230));
}

TEST(Livingroom, FiveDifferentKidsLeaveAndNoneVanishesInPlainView) {
    for (const Size screen : {screen4x3, screen20x9}) {
        Room room({.screen = screen});
        room.makeSafe();
        std::map<std::string, double> lastSeenAt;
        // Notes after each step where every skin was last visible. A kid that disappeared on the
        // screen would leave a place that is too far right for the check below.
        room.afterStep = [&] {
            for (const Kid* kid : room.kids)
                if (kid->isVisible) lastSeenAt[kid->skeleton->skinName()] = kid->x;
        };
        ASSERT_TRUE(players::playScene(room));
        EXPECT_EQ(lastSeenAt.size(), 5);
        for (const auto& [skin, x] : lastSeenAt) EXPECT_LT(x, room.engine().screen.left() - 30) << skin;
        // Those who are gone for good cannot catch the beam.
        for (const Kid* kid : room.kids) EXPECT_FALSE(kid->hasBody());
    }
}

TEST(Livingroom, HintsPointAtTheNextStep) {
    Room room;
    const auto bounces = [&room](std::string_view picture) {
        const auto width = [&] { return room.findImage(picture).value().bounds.width(); };
        const double atRest = width();
        const bool hasSwelled = room.waitUntil([&] { return width() > atRest * 1.05; }, 8s);
        // Lets the swelling die down, so that the next call measures its picture at rest.
        room.wait(600ms);
        return hasSwelled;
    };
    EXPECT_TRUE(bounces("drawer-table"));
    room.fetchKey();
    EXPECT_TRUE(bounces("livingroom-key"));
    EXPECT_TRUE(bounces("fusebox-door"));
    room.carry("livingroom-key", fuseBox + belowTool);
    // While the key is in the hand, the door it belongs to does not bounce either.
    EXPECT_FALSE(bounces("fusebox-door"));
    room.letGo();
    EXPECT_TRUE(bounces("/dist.png"));
    room.putOutFire();
    EXPECT_TRUE(bounces("/light.png"));
}

}  // namespace
}  // namespace ashvolo::livingroom
