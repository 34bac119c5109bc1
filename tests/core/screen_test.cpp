/*
 * Checks how the game fits itself to different displays and systems: bars around the picture, the
 * choice of picture size, room for a notch, text position and the immersive mode. Each test builds
 * a device or game with the screen, kind or API level in question and reads the result from the
 * engine or the host.
 */
#include "core/lib_overlay.hpp"
#include "core/reference_points.hpp"
#include "simulator/recording_host.hpp"
#include "support/test_game.hpp"

namespace ashvolo {
namespace {

TEST(ScreenFitting, BarsCoverWhatLiesOutsideTheDesignArea) {
    struct Case {
        Size pixels;
        Point origin;
        std::vector<Rect> bars;
    };
    // 1600x640 pixels at 2 per unit are 800x320 units, 160 more on each side than the 480 of the
    // design. Of these 112 stay visible and bars cover the other 48. At 960x768 there are 32 extra
    // units above and below, of which 20 stay visible. 1280x640 adds 80 a side, fewer than 112, so
    // it needs no bar.
    const Case cases[]{
        {{1600, 640}, {-112, 0}, {{-160, 0, -112, 320}, {592, 0, 640, 320}}},
        {{960, 768}, {0, -20}, {{0, 340, 480, 352}, {0, -32, 480, -20}}},
        {screen4x3, {0, -20}, {}},
        {{1280, 640}, {-80, 0}, {}},
    };
    for (const auto& [pixels, origin, bars] : cases) {
        TestDevice device({.screen = pixels});
        fitScreen(device.engine(), {});
        std::vector<Rect> seen;
        for (const SeenNode& node : device.tree()) seen.push_back(node.bounds);
        EXPECT_EQ(seen, bars) << pixels.width;
        EXPECT_NEAR(distance(device.engine().screen.origin, origin), 0, 1e-9) << pixels.width;
    }
}

TEST(ScreenFacts, DenseScreensTakeTheHdPictures) {
    TestGame game({.screen = {840, 560}});
    EXPECT_EQ(game.app().suffix, "-hd");
    // 840 pixels over 480 units give 1.75, the limit for -hd. A scale that rounding leaves a hair
    // below it still counts, while 1.7499 does not.
    for (const auto& [scale, suffix] : {std::pair{1.749999999999, "-hd"}, {1.7499, ""}}) {
        game.engine().screen.pixelsPerUnit = scale;
        EXPECT_EQ(game.app().utils.getSuffix().suffix, suffix);
    }
}

TEST(ScreenFacts, ControlsClearTheNotchWhereverItLies) {
    TestGame game({.screen = {1600, 640}});
    const Utils& utils = game.app().utils;
    Screen& screen = game.engine().screen;
    // Insets of 0.3 and 43.7 count like a notch of 44 on one side, whereas 10 and 30 give their
    // mean, 20. The width loses the offset on both sides: 800 - 2 * 20 = 760.
    const std::array<double, 3> leftRightOffset[]{
        {0, 0, 0}, {44, 0, 44}, {44, 44, 44}, {0.3, 43.7, 44}, {10, 30, 20}};
    for (const auto& [left, right, offset] : leftRightOffset) {
        screen.safeArea.left = screen.actual.left + left;
        screen.safeArea.right = screen.actual.right - right;
        EXPECT_NEAR(utils.get_safe_offset(), offset, 1e-9);
        EXPECT_NEAR(utils.get_safe_width(), 800 - 2 * offset, 1e-9);
        EXPECT_EQ(utils.get_safe_offset(Orientation::portrait), 0);
    }
}

TEST(ReferencePoints, SetAnchorsAndLowerTextsOnIos) {
    for (const auto& [kind, y] :
         {std::pair{DeviceOptions::Kind::ios, 101.5}, {DeviceOptions::Kind::simulator, 100}}) {
        TestGame game({.kind = kind});
        game.start();
        const auto text = game.engine().stage.addText("Hi", {}, {0, 100});
        EXPECT_EQ(text->y, y);
        setAnchors(*text, ReferencePoint::bottomCenter);
        EXPECT_EQ(text->anchor, Point(0.5, 1));
    }
}

TEST(SystemUi, ImmersiveModeReturnsAfterResumesAndAlerts) {
    // Sticky immersive mode exists from API 19 on, so a device with 18 must get no request.
    for (const auto& [api, requests] : {std::pair{19, 3}, {18, 0}}) {
        TestGame game({.api = api});
        game.start();
        game.engine().sendSystemEvent(SystemEvent::applicationSuspend);
        game.engine().sendSystemEvent(SystemEvent::applicationResume);
        game.key("back");
        game.engine().alerts.answer(2);
        EXPECT_EQ(game.host().systemUiRequests, std::vector<std::string>(requests, "immersiveSticky"));
    }
}

}  // namespace
}  // namespace ashvolo
