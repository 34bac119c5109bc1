/*
 * Sends touches and keys through a simulated device and checks which nodes hear them, and in what
 * order. Handlers append names to one string shared by the fixture, so comparing it covers order,
 * repeats and silence at once. Focus, alerts and scrolling are judged by touch phases, answers and
 * positions.
 */
#include "platform/display/widgets.hpp"
#include "support/test_device.hpp"

namespace ashvolo {
namespace {

class Touching : public testing::Test {
protected:
    // The handler records the name, then returns `consumes`: true keeps the touch from going on to
    // the nodes below and the stage.
    void listen(Node& node, std::string name, bool consumes = false) {
        node.onTouch([this, name, consumes](const Touch&) { return heard += name + " ", consumes; });
    }

    // The finger is left down, so a test that presses again passes another finger number.
    std::string press(Point at, int finger = 0) {
        heard.clear();
        device.down(at, finger);
        return heard;
    }

    TestDevice device;
    Group& stage = device.engine().stage;
    std::string heard;
};

TEST_F(Touching, GoesToTheTopmostThenItsParentsThenBelowThenTheStage) {
    const auto below = stage.addRect({100, 100}, {50, 50});
    const auto group = stage.addGroup({50, 50});
    const auto lower = group->addRect({40, 40}), upper = group->addRect({20, 20});
    listen(*below, "below"), listen(*group, "group"), listen(*lower, "lower"), listen(*upper, "upper");
    stage.onStageTouch([this](const Touch&) { return heard += "stage", true; });

    // `group` has two touched children but hears the touch once, right after the topmost one.
    EXPECT_EQ(press({50, 50}, 0), "upper group lower below stage");
    upper->alpha = 0;
    lower->isVisible = false;
    // A transparent or hidden node is passed over, and `group` is not heard without a touched
    // child.
    EXPECT_EQ(press({50, 50}, 1), "below stage");
    upper->isHitTestable = true;
    listen(*group, "eater", true);
    EXPECT_EQ(press({50, 50}, 2), "upper group eater ");
}

TEST_F(Touching, FollowsRotationAndIsCutByAClip) {
    const auto window = stage.addContainer({100, 20}, {200, 100});
    // Turned by 90 degrees, the 100 by 20 window spans x 190 to 210 and y 50 to 150. That takes in
    // (200, 145) but not (245, 100), which only the unturned window would cover.
    window->rotation = 90;
    listen(*window->addRect({300, 300}), "hit");
    EXPECT_EQ(press({200, 145}, 0), "hit ");
    EXPECT_EQ(press({245, 100}, 1), "");
}

TEST_F(Touching, FocusHoldsOneFingerAndASuspendCancelsIt) {
    listen(*stage.addRect({480, 320}, Screen::center), "floor");
    const auto toy = stage.addRect({20, 20}, {50, 50});
    std::vector<Phase> phases;
    toy->onTouch(
        [&](const Touch& touch) { return toy->takeFocus(touch), phases.push_back(touch.phase), true; });

    device.down({50, 50}, 1);
    device.move({300, 200}, 1);
    // Finger 1 has left the toy but still belongs to it; finger 2 at the same place reaches the
    // floor.
    EXPECT_EQ(press({300, 200}, 2), "floor ");
    device.engine().sendSystemEvent(SystemEvent::applicationSuspend);
    device.engine().sendSystemEvent(SystemEvent::applicationResume);
    device.up({50, 50}, 1);
    EXPECT_THAT(phases, testing::ElementsAre(Phase::began, Phase::moved, Phase::cancelled));
}

TEST_F(Touching, AnAlertTakesAllInputUntilItIsAnswered) {
    listen(*stage.addRect({480, 320}, Screen::center), "floor");
    stage.onKey([this](const KeyEvent& key) { return heard += nameOf(key.phase), true; });
    std::vector<std::optional<int>> answers;
    for (int i = 0; i < 2; ++i)
        device.engine().alerts.show(stage, {"Title", "Well?", {"Yes", "No"}},
                                    [&](auto button) { answers.push_back(button); });

    device.tap({10, 10});
    device.key("a");
    device.tap(device.findText("No")->position);
    EXPECT_EQ(heard, "");
    // Answers the remaining alert with no button; the tap on "No" gave 2, as buttons count from 1.
    device.key("back");
    EXPECT_THAT(answers, testing::ElementsAre(2, std::nullopt));
    EXPECT_EQ(press({10, 10}), "floor ");
}

TEST_F(Touching, AScrollViewRollsOnAndComesToRestWithinItsContent) {
    const auto view = stage.add<ScrollView>(Size{200, 200}, ScrollView::Axis::vertical);
    view->moveTo(Screen::center);
    view->scrollLength = 500;

    device.drag({240, 200}, {240, 160}, 150ms);
    EXPECT_NEAR(view->scrollPosition(), -40, 1e-6);
    device.wait(3s);
    // The content rolls on after the release, past -40, but stops short of its end at 200 - 500 =
    // -300.
    EXPECT_THAT(view->scrollPosition(), testing::AllOf(testing::Lt(-80), testing::Gt(-300)));

    device.drag({240, 250}, {240, 0}, 100ms);
    device.wait(3s);
    EXPECT_EQ(view->scrollPosition(), -300);
}

}  // namespace
}  // namespace ashvolo
