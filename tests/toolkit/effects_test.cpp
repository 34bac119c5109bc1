// The scene object, the tween effects, the particle-file reader and the outlined image.
#include "toolkit/outlined_image.hpp"
#include "toolkit/pex.hpp"
#include "toolkit/toolkit_fixture.hpp"
#include "toolkit/ui_effects.hpp"

namespace ashvolo {
namespace {

class SceneObject : public ToolkitTest {
protected:
    Handle<Object> object = mission->add<Object>(app);
};

TEST_F(SceneObject, PausesAllItHoldsButWhatIgnoresIt) {
    const auto part = object->add_group("group", "layer")->addRect({5, 5});
    const auto nested = object->add<Object>(app), restless = object->add<Object>(app);
    object->ignore_pause.push_back(restless);
    for (const Handle<Node>& node : std::initializer_list<Handle<Node>>{part, nested, restless})
        node->tween({.x = 100}, 1s);
    int hooks = 0;
    object->on_pause = [&](bool) { ++hooks; };

    object->pause(false);
    object->pause(true);
    object->pause(true);
    game.wait(500ms);
    object->pause(false);
    game.wait(250ms);
    EXPECT_EQ(hooks, 2);
    EXPECT_NEAR(part->x, 25, 1e-6);
    EXPECT_NEAR(nested->x, 25, 1e-6);
    EXPECT_NEAR(restless->x, 75, 1e-6);
}

TEST_F(SceneObject, KeepsTheChannelOfItsLatestSoundAndStopsItWhenItGoes) {
    int finished = 0, destroyed = 0;
    object->on_destroy = [&] { ++destroyed; };
    object->play_sound("bell", {.loops = forever, .callback = [&] { ++finished; }});
    object->cancel_sound();
    const Channel channel = object->play_sound("fire", {.loops = forever});
    game.wait(100ms);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(object->sound_channel(), channel);

    object->destroy();
    object->destroy();
    EXPECT_EQ(destroyed, 1);
    EXPECT_THAT(game.soundsPlaying(), testing::ElementsAre("sfx/bg_music.mp3"));
}

TEST_F(SceneObject, ABounceReplacesTheOneBeforeAndRefusesUnevenLists) {
    std::string heard;
    const auto steps = [&](const char* name) {
        return ui_effects::Steps{.times = {100ms, 100ms}, .callback = [&heard, name] { heard += name; }};
    };
    ui_effects::bounce(app, *object, {steps("first"), {2, 3}});
    game.wait(50ms);
    ui_effects::bounce(app, *object, {.steps = steps("second"), .scales = {0.5, 1.5}, .flipped = -1});
    ui_effects::bounce(app, *object, {steps("uneven"), {9}});
    game.wait(1s);
    EXPECT_EQ(heard, "second");
    EXPECT_EQ(Point(object->xScale, object->yScale), Point(-1.5, 1.5));
}

TEST_F(SceneObject, AShakeEndsAtRestAfterItsCycles) {
    const auto sign = object->addRect({40, 20}, {10, 10});
    const Rect atRest = sign->bounds();
    bool hasEnded = false;
    ui_effects::shake(*sign, {.time_min = 400ms, .loops = 2, .reference_offset = {0, -10}, .callback = [&] {
                                  hasEnded = true;
                              }});
    EXPECT_EQ(sign->bounds(), atRest);
    game.wait(700ms);
    EXPECT_EQ(sign->rotation, -10);
    game.wait(100ms);
    EXPECT_TRUE(hasEnded);
    EXPECT_EQ(sign->bounds(), atRest);
}

TEST_F(SceneObject, AnOutlineHugsItsPicture) {
    const auto coin = object->add<OutlinedImage>("images/interface/coin.png");
    const Rect outline = coin->child(0).bounds(), picture = coin->child(1).bounds();
    EXPECT_NEAR(outline.width(), picture.width(), 0.15 * picture.width());
    EXPECT_LT(distance(outline.center(), picture.center()), 3);
}

TEST(ParticleFile, NamesItsNumbersAfterTagsAndAttributes) {
    const pex::Table table = pex::parse(R"(<?xml version="1.0"?><!-- note --><particleEmitterConfig value="3">
        <texture name="drop.png" data="AAAA"/><gravity x="-2.5" y="1e-05"></gravity><speed value="fast"/>
        <startColor red="0.5"/><particleLifeSpan value="0"/></particleEmitterConfig><cut value="1")");
    EXPECT_EQ(table.textureName, "drop.png");
    const decltype(table.numbers) expected{{"gravityx", -2.5},
                                           {"gravityy", 1e-5},
                                           {"startColorRed", 0.5},
                                           {"particleLifeSpan", 1},
                                           {"particleLifespan", 1}};
    EXPECT_EQ(table.numbers, expected);
}

}  // namespace
}  // namespace ashvolo
