// A toddler has the tablet: nothing crashes, no error is reported, and the mission can still be won.
// ASHVOLO_TODDLER_SECONDS sets the game time of each run, for a long soak by hand.
#include <cstdlib>
#include <utility>

#include "players/players.hpp"
#include "support/test_game.hpp"

namespace ashvolo {
namespace {

// Plays at random with four fingers, numbered 0 to 3. All its choices come from one generator, so
// a seed gives the same acts for as long as the game answers them alike. It remembers where it
// last put each finger, since a slide, a lift or a cancel has to be given the point where that
// finger is.
class Toddler {
public:
    Toddler(TestGame& game, std::uint64_t seed) : game_(game), random_(seed) {}

    void act() {
        const int finger = random_.oneIn(3) ? random_.integer(1, 3) : 0;
        // The bands are tried in order, and a finger that is up is pressed before the later ones
        // are looked at. A whim of 700 therefore presses a finger that is up and lifts one that is
        // down. For a finger that is down, 13 to 550 slides, 551 to 900 lifts, and the rest
        // cancels.
        const int whim = random_.integer(1, 1000);
        if (whim <= 3) {
            game_.key("back");
        } else if (whim <= 12) {
            game_.engine().sendSystemEvent(SystemEvent::applicationSuspend);
            // Up to 100'000 seconds is more than a day, so the game may come back on another date.
            game_.skip(std::chrono::seconds(random_.integer(1, 100'000)));
            game_.engine().sendSystemEvent(SystemEvent::applicationResume);
        } else if (!game_.engine().input.isDown(finger)) {
            game_.down(fingers_[finger] = somewhere(), finger);
            // When this lift is left out the finger stays down, which is what lets a later act
            // slide, lift or cancel it.
            if (random_.oneIn(2)) game_.up(fingers_[finger], finger);
        } else if (whim <= 550) {
            // The exchange hands back the old point while it stores the new one, so the slide
            // begins where the finger was left.
            const Point from = std::exchange(fingers_[finger], somewhere());
            game_.slide(from, fingers_[finger], Duration(random_.integer(10, 400)), finger);
        } else if (whim <= 900) {
            game_.up(fingers_[finger], finger);
        } else {
            game_.cancel(fingers_[finger], finger);
        }
        if (!random_.oneIn(3)) game_.wait(Duration(random_.integer(0, 300)));
    }

private:
    /// Mostly on something that shows, or just below it, which is where a finger holds a tool.
    Point somewhere() {
        const Rect screen = game_.engine().screen.actual;
        if (const auto nodes = game_.tree(); !nodes.empty() && !random_.oneIn(4)) {
            const Point spot = random_.pick(nodes).bounds.center() + Point{0, random_.oneIn(3) ? 55 : 0};
            // A node may lie off the screen, or the added 55 may carry the point off it. Such a
            // point is dropped for a random one on the screen.
            if (screen.contains(spot)) return spot;
        }
        return {random_.real(screen.left, screen.right), random_.real(screen.top, screen.bottom)};
    }

    TestGame& game_;
    Random random_;
    std::array<Point, 4> fingers_{};
};

Duration playTime() {
    const char* seconds = std::getenv("ASHVOLO_TODDLER_SECONDS");
    // Unset means 20 seconds. Text that is no number counts as 0, and then no round is played.
    return std::chrono::seconds(seconds ? std::atoi(seconds) : 20);
}

// Tests carry an index into this list, and the index also settles the seed and the screen, so a
// new order changes the runs.
constexpr std::array stores{"sorvanti", "play", "itunes", "amazon", "huawei", "windows"};
using players::gameScenes;
constexpr std::array developerScenes{"scenesMenu", "scene_demo", "templateMinigame"};

class Toddling : public testing::TestWithParam<std::tuple<const char*, int>> {
protected:
    // The order of these members matters: the game is built from the store and the seed, which
    // must be set before it.
    const std::string scene = std::get<0>(GetParam());
    const int store = std::get<1>(GetParam());
    const int seed = store + 1;
    // The screens take turns: "itunes", at index 2, is an iOS device with the 20:9 screen, and
    // "amazon", at index 3, starts again with 16:9.
    TestGame game{{.kind = stores[store] == std::string("itunes") ? DeviceOptions::Kind::ios
                                                                  : DeviceOptions::Kind::android,
                   .screen = std::array{screen16x9, screen4x3, screen20x9}[store % 3],
                   .seed = seed},
                  {.store = stores[store]}};

    /// Wherever the toddler gets to, it is soon put back into the scene under test.
    void toddle(Duration time) {
        // The clock has moved on since the last call, so each round gets a seed of its own instead
        // of the same acts again.
        Toddler toddler(game, seed * 1000 + game.engine().now().count());
        Duration lastThere = game.engine().now();
        for (const Duration end = lastThere + time; game.engine().now() < end;) {
            toddler.act();
            if (game.scene() == scene) lastThere = game.engine().now();
            if (game.engine().now() > lastThere + 2s) game.enter(scene);
        }
        // Fingers may still be down here, and the next Toddler would not know where they are.
        game.engine().input.cancelAllTouches();
        game.wait(4s);  // Until what was set in motion, a way out included, has run its course.
        while (game.engine().alerts.answer({})) continue;
    }
};

TEST_P(Toddling, BreaksNothing) {
    game.enter(scene);
    // Goes in rounds of at most a minute: 150 seconds make rounds of 60, 60 and 30. The scene must
    // be winnable after each, not just at the end.
    for (Duration left = playTime(); left > 0s; left -= 1min) {
        toddle(std::min<Duration>(left, 1min));
        // The developer scenes have no player that could win them, so for those it is enough to
        // get through the rounds.
        const bool hasPlayer = std::ranges::count(gameScenes, scene) > 0;
        if (hasPlayer && game.scene() == scene) {
            ASSERT_TRUE(players::playScene(game)) << "seed " << seed;
        }
        game.enter(scene);
    }
}

std::string nameOfRun(const testing::TestParamInfo<Toddling::ParamType>& test) {
    return fmt::format("{}_{}", std::get<0>(test.param), stores[std::get<1>(test.param)]);
}

INSTANTIATE_TEST_SUITE_P(Game, Toddling,
                         testing::Combine(testing::ValuesIn(gameScenes),
                                          testing::Range(0, int{stores.size()})),
                         nameOfRun);
INSTANTIATE_TEST_SUITE_P(Developer, Toddling,
                         testing::Combine(testing::ValuesIn(developerScenes), testing::Values(0)), nameOfRun);

TEST(ManySceneChanges, LeaveEveryCountWhereItWas) {
    TestGame game;
    // Both counts are taken in the same scene and after the same wait, so that a difference can
    // come only from what happened between them.
    const auto countsAtHome = [&game] {
        game.enter("scenesMenu");
        game.wait(6s);
        return game.engine().liveCounts();
    };
    const LiveCounts before = countsAtHome();

    Toddler toddler(game, 1);
    for (size_t change = 0; change < 100; ++change) {
        game.enter(gameScenes[change % gameScenes.size()]);
        for (int i = 0; i < 10; ++i) toddler.act();
    }
    game.engine().input.cancelAllTouches();
    while (game.engine().alerts.answer({})) continue;
    EXPECT_EQ(countsAtHome(), before);
}

}  // namespace
}  // namespace ashvolo
