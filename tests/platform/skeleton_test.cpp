/*
 * Runs a small rig on a test device's stage and compares what is drawn, heard and refused with
 * what the rig's data asks for. The fixture parses the rig, hands the skeleton to an animation
 * state and advances that state by hand, after which the tests read the pictures back from the
 * device's node tree. The reader's refusals are tested apart, each on a skeleton of one bone, one
 * slot and one part to refuse.
 */
#include "platform/skeleton/animation_state.hpp"
#include "support/test_device.hpp"

namespace ashvolo {
namespace {

// "rest" has two keys without values, so it lasts 1 s and moves nothing.
constexpr const char* rig = R"({
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 200}, {"name": "hand", "parent": "arm", "x": 100}],
    "slots": [{"name": "body", "bone": "root", "attachment": "body"}, {"name": "held", "bone": "hand"}],
    "skins": {
        "default": {"held": {"tool": {"name": "axe", "width": 20, "height": 20}}},
        "plumber": {"body": {"body": {"name": "wrench", "width": 40, "height": 80}}},
        "ghost": {}},
    "animations": {
        "rest": {"bones": {"root": {"translate": [{"time": 0}, {"time": 1}]}}},
        "raise": {"bones": {"arm": {"rotate": [{"time": 0}, {"time": 1, "angle": 90}]}},
                  "drawOrder": [{"time": 0.5, "offsets": [{"slot": "held", "offset": -1}]}],
                  "events": [{"time": 0, "name": "start"}, {"time": 0.5, "name": "half"}]},
        "drop": {"slots": {"held": {"attachment": [{"time": 0, "name": null}]}}}}})";

class Skeletons : public testing::Test {
protected:
    void play(double seconds) {
        // Rounded to whole steps, so that an inexact product cannot drop the last one.
        for (int i = 0; i < std::lround(seconds * stepsPerSecond); ++i) state.advance(stepSeconds);
    }

    std::string pictures() {
        std::string names;
        for (const SeenNode& node : device.tree()) names += node.image + " ";
        return names;
    }

    TestDevice device;
    Handle<Skeleton> skeleton = device.engine().stage.add<Skeleton>(
        std::make_shared<SkeletonData>(parseSkeleton(rig, 0.5)),
        [](const std::string& name) { return File("images/" + name + ".png"); });
    // Every change of animation mixes for 0.2 s; the times in the tests below rest on it.
    AnimationState state{*skeleton, [](auto, auto) { return 0.2; }};
};

TEST_F(Skeletons, PartsFollowBonesSkinsAndTheDrawOrder) {
    skeleton->setSkin("plumber");
    skeleton->setAttachment("held", "tool");
    state.setAnimation("raise", false);
    play(0.25);
    EXPECT_EQ(pictures(), "images/wrench.png images/axe.png ");
    play(1);
    EXPECT_EQ(pictures(), "images/axe.png images/wrench.png ");
    // Lengths are halved by the scale of 0.5: the arm sits 100 above the root, and the hand 50
    // along the arm, which now points up, so 150 in all. The stage's y grows downwards, hence the
    // minus.
    EXPECT_LT(distance(device.findImage("axe")->position, {0, -150}), 1e-6);

    state.setAnimation("rest", true);
    play(0.1);
    // Halfway through the mix of 0.2 s, between the 90 degrees of "raise" and the 0 of "rest".
    EXPECT_NEAR(skeleton->findBone("arm")->rotation, 45, 1e-6);
    skeleton->setSkin("ghost");
    // "ghost" has no body, while the axe comes from the default skin and stays.
    EXPECT_EQ(pictures(), "images/axe.png ");
    state.setAnimation("drop", false);
    play(0.1);
    EXPECT_EQ(pictures(), "");
}

TEST_F(Skeletons, EveryPassSendsItsEventsAndItsCompletionOnce) {
    std::string heard;
    state.onEvent = [&](const std::string& name) { heard += name + " "; };
    state.onComplete = [&] { heard += "done "; };
    state.setAnimation("raise", true);
    play(1.9);
    // The second pass would be done at 2 s, just after these 1.9 s.
    EXPECT_EQ(heard, "start half done start half ");
    heard.clear();
    state.setAnimation("raise", false);
    play(3);
    // The loop being mixed out would have finished its pass 0.1 s into the mix, but it is no
    // longer heard.
    EXPECT_EQ(heard, "start half done ");
}

TEST_F(Skeletons, AQueuedAnimationWaitsForOnePassLessTheMixTime) {
    state.setAnimation("rest", true);
    state.addAnimation("raise", true);
    play(0.75);
    EXPECT_EQ(state.currentName(), "rest");
    play(0.05);
    // A pass of 1 s less the mix of 0.2 s puts the change at 0.8 s.
    EXPECT_EQ(state.currentName(), "raise");

    play(1.1);
    state.addAnimation("rest", true);
    play(stepSeconds);
    // "raise" has already played longer than 0.8 s, so the next one begins on the very next step.
    EXPECT_EQ(state.currentName(), "rest");
}

TEST(SkeletonReader, RefusesByNameWhatItDoesNotSupport) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("ik": [])", "ik"},
        {R"("skins": {"s": {"slot": {"a": {"type": "mesh"}}}})", "mesh"},
        {R"("animations": {"a": {"deform": {}}})", "deform"},
        {R"("animations": {"a": {"bones": {"tail": {}}}})", "tail"},
        {R"("animations": {"a": {"drawOrder": [{"offsets": [{"slot": "slot", "offset": -1}]}]}})",
         "draw order"},
    };
    for (const auto& [extra, name] : cases) {
        const std::string json =
            R"({"bones": [{"name": "root"}], "slots": [{"name": "slot", "bone": "root"}], )" +
            std::string(extra) + "}";
        EXPECT_THAT([&] { parseSkeleton(json, 1); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(name)));
    }
}

}  // namespace
}  // namespace ashvolo
