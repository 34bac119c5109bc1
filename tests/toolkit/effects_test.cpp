// The scene object, the tween effects, the bursts, the particle-file reader and the outlined image.
#include "toolkit/outlined_image.hpp"
#include "toolkit/particles.hpp"
#include "toolkit/pex.hpp"
#include "toolkit/toolkit_fixture.hpp"
#include "toolkit/ui_effects.hpp"

namespace ashvolo {
namespace {

// One object in the mission scene, fresh for each test, whose items, layers, groups, timers and
// hooks the tests fill in.
class SceneObject : public ToolkitTest {
protected:
    Handle<Object> object = mission->add<Object>(app);
};

TEST_F(SceneObject, PausesWhatItNamesButNotWhatLiesWithinIt) {
    const auto layer = object->add_layer("layer");
    const auto group = object->add_group("group", "layer");
    const auto withinGroup = group->addRect({5, 5}), namedTween = group->addRect({5, 5});
    const auto item = layer->addRect({5, 5});
    const auto nested = object->add<Object>(app), restless = object->add<Object>(app);
    const auto unnamed = object->add<Object>(app);
    // Being in `items` is what makes a pause reach a node; `unnamed` is left out on purpose, and
    // `restless` is in it but exempted below.
    object->items["item"] = item;
    object->items["nested"] = nested;
    object->items["restless"] = restless;
    object->ignore_pause.push_back(restless);

    // Tweened for a second, paused for the first half of it, then resumed for a quarter.
    const std::tuple<const char*, Handle<Node>, double> cases[]{{"its own", object, 25},
                                                                {"layer", layer, 25},
                                                                {"group", group, 25},
                                                                {"item", item, 25},
                                                                {"nested object", nested, 25},
                                                                {"named tween", namedTween, 25},
                                                                {"within a group", withinGroup, 75},
                                                                {"playing on", restless, 75},
                                                                {"unnamed object", unnamed, 75}};
    // Every node heads for x = 100 in a second, so x tells how long it ran: 25 for the 250 ms
    // after the pause, 75 for all 750 ms.
    for (const auto& [what, node, x] : cases) {
        const Tween tween = node->tween({.x = 100}, 1s);
        // This node lies within a group, where a pause does not reach it; its tween stops only
        // because it is named in `transitions`.
        if (node == namedTween) object->transitions["slide"] = tween;
    }
    bool hasRung = false;
    // Without the pause it would ring at 600 of the 750 ms; paused, it has run for 250. Its node
    // is one that plays on, so it stops by its name in `timers`.
    object->timers["ring"] = withinGroup->after(600ms, [&] { hasRung = true; });
    int hooks = 0;
    object->on_pause = [&](bool) { ++hooks; };

    object->pause(false);
    object->pause(true);
    object->pause(true);
    game.wait(500ms);
    object->pause(false);
    game.wait(250ms);
    // Four calls but two changes: resuming what is not paused and pausing twice do not reach the
    // hook.
    EXPECT_EQ(hooks, 2);
    EXPECT_FALSE(hasRung);
    for (const auto& [what, node, x] : cases) EXPECT_NEAR(node->x, x, 1e-6) << what;
}

TEST_F(SceneObject, StopsTheSpritesAmongItsItemsAndPausesTheirTweensAlsoWhenTheyPlayOn) {
    const Sheet sheet{
        "cross_v3/loading.png", Sheet::grid(18, 2, {100, 100}, 2), {{"loading", Sheet::inOrder(18), 720ms}}};
    const auto still = object->addSprite(sheet), restless = object->addSprite(sheet);
    for (const auto& [name, sprite] : {std::pair("still", still), std::pair("restless", restless)}) {
        sprite->play();
        sprite->tween({.x = 100}, 1s);
        object->items[name] = sprite;
    }
    object->ignore_pause.push_back(restless);

    object->pause(true);
    game.wait(500ms);
    EXPECT_FALSE(still->isPlaying());
    EXPECT_TRUE(restless->isPlaying());
    // Both stand at 0: `ignore_pause` keeps a sprite's frames playing but does not spare its
    // tween. The point only holds the two x values for one comparison.
    EXPECT_EQ(Point(still->x, restless->x), Point(0, 0));

    object->pause(false);
    EXPECT_TRUE(still->isPlaying());
    object->destroy();
    // A pause after destroy() does nothing, so the object does not even count as paused.
    object->pause(true);
    EXPECT_FALSE(object->is_paused());
}

TEST_F(SceneObject, KeepsTheChannelOfItsLatestSoundAndStopsItWhenItGoes) {
    int finished = 0, destroyed = 0;
    object->on_destroy = [&] { ++destroyed; };
    // It loops forever, so the callback can only come from the cancelling below.
    object->play_sound("bell", {.loops = forever, .callback = [&] { ++finished; }});
    object->cancel_sound();
    const Channel channel = object->play_sound("fire", {.loops = forever});
    game.wait(100ms);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(object->sound_channel(), channel);

    // Called twice to show that on_destroy runs once.
    object->destroy();
    object->destroy();
    EXPECT_EQ(destroyed, 1);
    // The looping fire has stopped with its object, while the music, which is not the object's,
    // plays on.
    EXPECT_THAT(game.soundsPlaying(), testing::ElementsAre("sfx/bg_music.mp3"));
}

TEST_F(SceneObject, ABounceReplacesTheOneBeforeAndRefusesUnevenLists) {
    std::string heard;
    const auto steps = [&](const char* name) {
        return ui_effects::Steps{.times = {100ms, 100ms}, .callback = [&heard, name] { heard += name; }};
    };
    ui_effects::bounce(app, *object, {steps("first"), {2, 3}});
    // A quarter of the first bounce's 200 ms, so the second one interrupts it and its callback is
    // never heard.
    game.wait(50ms);
    ui_effects::bounce(app, *object, {.steps = steps("second"), .scales = {0.5, 1.5}, .flipped = -1});
    // Two times but one scale: it is refused, and must leave the second bounce running rather than
    // replace it.
    ui_effects::bounce(app, *object, {steps("uneven"), {9}});
    game.wait(1s);
    EXPECT_EQ(heard, "second");
    // The last scale, 1.5, stays; `flipped` multiplies the horizontal one alone, giving -1.5.
    EXPECT_EQ(Point(object->xScale, object->yScale), Point(-1.5, 1.5));
}

TEST_F(SceneObject, AShakeEndsAtRestAfterItsCycles) {
    const auto sign = object->addRect({40, 20}, {10, 10});
    const Rect atRest = sign->bounds();
    bool hasEnded = false;
    // Two cycles of 400 ms end at 800 ms. The offset moves the point that the sign turns about.
    ui_effects::shake(*sign, {.time_min = 400ms, .loops = 2, .reference_offset = {0, -10}, .callback = [&] {
                                  hasEnded = true;
                              }});
    // Moving that point must not move the sign itself, so its bounds are the same before the first
    // step.
    EXPECT_EQ(sign->bounds(), atRest);
    game.wait(700ms);
    // 700 ms is three quarters through the second cycle, where the sign leans furthest to this
    // side.
    EXPECT_EQ(sign->rotation, -10);
    game.wait(100ms);
    EXPECT_TRUE(hasEnded);
    EXPECT_EQ(sign->bounds(), atRest);
}

TEST_F(SceneObject, AnOutlineHugsItsPicture) {
    const auto coin = object->add<OutlinedImage>("images/interface/coin.png");
    // The outline is the first child and the picture the second.
    const Rect outline = coin->child(0).bounds(), picture = coin->child(1).bounds();
    // Within 15 percent either way: for a picture 40 wide, the outline may be 34 to 46.
    EXPECT_NEAR(outline.width(), picture.width(), 0.15 * picture.width());
    EXPECT_LT(distance(outline.center(), picture.center()), 3);
}

TEST_F(ToolkitTest, OnlySparksAddTheirLightAndEveryPieceOfABurstGoesWhenItsFlightEnds) {
    const struct {
        const char* burst;
        std::function<int(Group&)> spawn;
        // The number of pieces varies from burst to burst, so a case gives the bounds, both
        // included.
        int fewest, most;
        Blend blend;
    } cases[]{
        {"leaves",
         [](Group& parent) {
             return particles::spawnLeafParticles("leaf.png", parent, {}, {8, 8});
         },
         4, 7, Blend::normal},
        {"sparks",
         [](Group& parent) {
             return particles::spawnSparks("fire-particle.png", parent, {}, {12, 7});
         },
         15, 22, Blend::add},
        {"stars", [](Group& parent) { return particles::spawnStars(parent, {}); }, 10, 15, Blend::normal},
    };
    for (const auto& [burst, spawn, fewest, most, blend] : cases) {
        SCOPED_TRACE(burst);
        const auto parent = mission->addGroup({240, 160});
        const int count = spawn(*parent);
        EXPECT_GE(count, fewest);
        EXPECT_LE(count, most);
        // Walks the tree anew at each call, because the pointers of an earlier list are dead once
        // the pieces have gone. Only images count, not groups that may hold them.
        const auto pieces = [&parent] {
            std::vector<const Image*> found;
            parent->forEachInTree([&found](Node& node) {
                if (const auto* piece = dynamic_cast<const Image*>(&node)) found.push_back(piece);
            });
            return found;
        };
        // The returned count must match what is on the stage, or the check of the blend below
        // could pass over missing pieces.
        ASSERT_EQ(std::ssize(pieces()), count);
        for (const Image* piece : pieces()) EXPECT_EQ(piece->blend, blend);

        game.wait(3s);
        EXPECT_THAT(pieces(), testing::IsEmpty());
    }
}

TEST(ParticleFile, NamesItsNumbersAfterTagsAndAttributes) {
    // Beside plain numbers, it has what must leave no entry: a value on the root tag, a word for a
    // number, a texture's data and a last tag that breaks off.
    const pex::Table table = pex::parse(R"(<?xml version="1.0"?><!-- note --><particleEmitterConfig value="3">
        <texture name="drop.png" data="AAAA"/><gravity x="-2.5" y="1e-05"></gravity><speed value="fast"/>
        <startColor red="0.5"/><particleLifeSpan value="0"/></particleEmitterConfig><cut value="1")");
    EXPECT_EQ(table.textureName, "drop.png");
    // A name is the tag's plus the attribute's, as in "gravityx", but "value" adds nothing and a
    // colour's part gets a capital, as in "startColorRed". The life span of 0 is read as 1 and
    // entered under two spellings.
    const decltype(table.numbers) expected{{"gravityx", -2.5},
                                           {"gravityy", 1e-5},
                                           {"startColorRed", 0.5},
                                           {"particleLifeSpan", 1},
                                           {"particleLifespan", 1}};
    EXPECT_EQ(table.numbers, expected);
}

}  // namespace
}  // namespace ashvolo
