// Any callback may remove anything, and whatever calls back ends with its owner.
#include "platform/skeleton/animation_state.hpp"
#include "support/test_device.hpp"

namespace ashvolo {
namespace {

enum class Source { touch, tween, timer, frame, contact, preCollision, animationEvent };
enum class Victim { self, parent, scene };

// Both events of the animation fall at 0.1 s, so the second is already due when the first removes
// the group.
class Dancer : public Group {
public:
    // The Group base is built before `state_`, so `add` can already make the skeleton a child
    // here.
    Dancer(Engine& engine, Callback onStep)
        : Group(engine),
          state_(*add<Skeleton>(std::make_shared<SkeletonData>(parseSkeleton(rig, 1)),
                                Skeleton::ImageLookup{})) {
        state_.onEvent = [onStep](const std::string&) { onStep(); };
        state_.setAnimation("dance", true);
        onFrame([this] { state_.advance(stepSeconds); });
    }

private:
    static constexpr const char* rig = R"({"bones": [{"name": "root"}], "animations":
        {"dance": {"events": [{"time": 0.1, "name": "left"}, {"time": 0.1, "name": "right"}]}}})";
    AnimationState state_;
};

class Removal : public testing::TestWithParam<std::tuple<Source, Victim>> {};

// Removes something from inside one kind of callback, then checks that nothing more is called and
// nothing outlives the scene.
TEST_P(Removal, FromInsideACallbackIsFinalAndLeavesNothingBehind) {
    const auto [source, victim] = GetParam();
    TestDevice device;
    Engine& engine = device.engine();
    engine.scenes.define("any", [](Group& parent) { return parent.add<Scene>(); });
    engine.scenes.gotoScene("any");
    // Counted with an empty scene running, the same state that the test returns to before it
    // compares.
    const LiveCounts empty = engine.liveCounts();

    const auto parent = engine.scenes.current()->addGroup({100, 100});
    const auto node = parent->addGroup();
    node->addRect({40, 40});
    int calls = 0;
    // Whatever could wrongly run adds to `calls` too: a second callback, or the timer and tween
    // started on the removed node. A final count of 1 rules them all out.
    const Callback remove = [&, victim = victim] {
        ++calls;
        if (victim == Victim::scene) engine.scenes.gotoScene("any");
        if (victim == Victim::parent) parent->remove();
        if (victim == Victim::self) node->remove();
        // A removed node may still be used until the end of the step, to no effect.
        node->after({}, [&] { ++calls; });
        node->addRect({5, 5})->tween({.x = 1}, 1ms).then([&] { ++calls; });
    };

    // The circle of radius 20 at (100, 100) overlaps the 40 by 40 box centred on (110, 100), so
    // the two meet without having to move.
    node->addBody({.shape = CircleShape{20}});
    parent->addGroup({10, 0})->addBody({.type = BodyType::fixed, .shape = BoxShape{{40, 40}}});
    // Twice, so that a second callback is already due when the first removes the node.
    for (int i = 0; i < 2; ++i) {
        switch (source) {
            case Source::touch: node->onTouch(Phase::began, remove); break;
            case Source::tween: node->tween({.alpha = 0.5}, 50ms).then(remove); break;
            case Source::timer: node->every(50ms, remove); break;
            case Source::frame: node->onFrame(remove); break;
            case Source::contact: node->onCollision([&](const Collision&) { remove(); }); break;
            case Source::preCollision: node->onPreCollision([&](Node&) { return remove(), true; }); break;
            case Source::animationEvent: node->add<Dancer>(remove); break;
        }
    }

    // The tap is for the touch case. The second of waiting covers the 50 ms tweens and timers and
    // the events at 0.1 s, with time over for leftovers to show themselves.
    device.tap({100, 100});
    device.wait(1s);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(node);
    // Leaving the scene clears what the removal itself did not, such as `parent` when only `node`
    // was removed.
    engine.scenes.gotoScene("any");
    EXPECT_EQ(engine.liveCounts(), empty);
}

INSTANTIATE_TEST_SUITE_P(All, Removal,
                         testing::Combine(testing::Values(Source::touch, Source::tween, Source::timer,
                                                          Source::frame, Source::contact,
                                                          Source::preCollision, Source::animationEvent),
                                          testing::Values(Victim::self, Victim::parent, Victim::scene)));

TEST(Lifetime, UsingAFreedNodeIsReportedAndTheGamePlaysOn) {
    // Declared before the device, so that it outlives the callback that writes to it.
    std::vector<std::string> errors;
    TestDevice device({.onError = [&](const std::string& error) { errors.push_back(error); }});
    Group& stage = device.engine().stage;
    const auto node = stage.addRect({5, 5});
    bool playedOn = false;
    // The timer belongs to the stage, so it still fires once `node` is gone. The next one, due at
    // the same moment, shows that the error ended only its own callback.
    stage.after(100ms, [node] { node->x = 1; });
    stage.after(100ms, [&] { playedOn = true; });
    node->remove();
    device.wait(200ms);
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("gone")));
    EXPECT_TRUE(playedOn);
}

TEST(Lifetime, MissingAndBrokenAssetsAreReportedOnceByName) {
    TemporaryDirectory resources;
    for (const char* name : {"bad.png", "bad.wav", "bad.ttf", "bad.json"}) resources.write(name, "nonsense");

    // The "bad" files exist but hold nonsense, while the "absent" ones do not exist. A new device
    // for each name starts with nothing reported.
    for (const std::string name : {"bad", "absent"}) {
        std::vector<std::string> errors;
        TestDevice device(
            {.resources = resources.path(), .onError = [&](auto& error) { errors.push_back(error); }});
        Engine& engine = device.engine();
        // The second pass asks for the same image and font again and must add no error.
        for (int i = 0; i < 2; ++i) {
            engine.stage.addImage(name + ".png", {10, 10});
            engine.stage.addText("Hello", {.font = name + ".ttf"});
        }
        EXPECT_FALSE(engine.audio.load(name + ".wav"));
        const auto skeleton = engine.stage.add<Skeleton>(readSkeleton(engine, name + ".json", 1), nullptr);
        // Using a skeleton whose data could not be read must add no fifth error: the check below
        // takes exactly four, in the order of the first requests.
        skeleton->setSkin("any");
        AnimationState state(*skeleton);
        state.setAnimation("any", true);
        state.advance(1);

        using testing::HasSubstr;
        EXPECT_THAT(errors, testing::ElementsAre(HasSubstr(name + ".png"), HasSubstr(name + ".ttf"),
                                                 HasSubstr(name + ".wav"), HasSubstr(name + ".json")));
    }
}

}  // namespace
}  // namespace ashvolo
