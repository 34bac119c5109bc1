/*
 * Runs the developer aids in a debug game and judges them by what they leave behind: console
 * lines, nodes on the stage and files among the documents. Each test starts in a bare scene with
 * an empty console, so what it finds comes from its own calls. Taps, drags and waits go through
 * the game, as a player's would.
 */
#include "core/developer_aids.hpp"
#include "simulator/recording_host.hpp"
#include "support/test_game.hpp"

namespace ashvolo {
namespace {

class DeveloperAidsTest : public testing::Test {
protected:
    void SetUp() override {
        // The scene must be defined before it can be entered. It holds nothing, so taps and counts
        // meet only what a test adds.
        game.engine().scenes.define("bare", [](Group& parent) { return parent.add<Scene>(); });
        game.enter("bare");
        console.clear();
    }

    // Must stay the first member, since the references below are bound to parts of it.
    TestGame game{{}, {.store = "sorvanti", .debug = true}};
    DeveloperAids& aids = game.app().utils.aids();
    Group& stage = game.engine().stage;
    std::vector<std::string>& console = game.host().console;
};

TEST_F(DeveloperAidsTest, DumpsNestedTables) {
    // The label starts every line, each level is indented by four more spaces, and list positions
    // count from 1.
    game.app().utils.print_r(Json::parse(R"({"a": [true], "b": "x"})"), "L");
    EXPECT_THAT(console,
                testing::ElementsAre("L    [a] => {", "L        [1] => true", "L    }", "L    [b] => x"));
}

TEST_F(DeveloperAidsTest, OverlaysComeAndGoWithoutATrace) {
    game.app().tolvik_settings.showAds = game.app().tolvik_settings.simulateAds = true;
    // Counted before any overlay is up; the same number at the end proves that each one took all
    // its nodes away, including the ads that were shown twice.
    const int nodes = game.engine().liveCounts().nodes;
    aids.simulateAds({}, true);
    aids.simulateAds();
    aids.show_loading(true);
    aids.displayMemUsage();
    auto grid = aids.grid();
    game.wait(50ms);
    EXPECT_TRUE(game.findImage("tolvik_banner-vertical"));
    EXPECT_TRUE(game.findText("Loading..."));
    EXPECT_TRUE(game.findText("-40"));
    EXPECT_TRUE(aids.mem_running());

    aids.removeSimulateAds();
    aids.show_loading(false);
    aids.displayMemUsage(true);
    grid.remove();
    game.wait(50ms);
    EXPECT_EQ(game.engine().liveCounts().nodes, nodes);
}

TEST_F(DeveloperAidsTest, DragsAnObjectAndDrawsAPolygon) {
    const auto box = stage.addRect({20, 20}, {100, 100});
    aids.show_coords(*box, 1, 2);
    // The box is gripped 5 to the right of its centre and keeps that offset: a drag by (100, 50)
    // takes the centre from (100, 100) to (200, 150). The printed coordinates add the 1 and 2
    // given above.
    game.drag({105, 100}, {205, 150});
    EXPECT_EQ(box->position(), Point(200, 150));
    EXPECT_THAT(console, testing::Contains("coords: x = 201, y = 152"));

    // Points are stored relative to the group, as one flat list: a tap at (20, 30) less the
    // group's (10, 10) gives 10, 20.
    aids.create_polygon({.group = stage.addGroup({10, 10}), .filename = "shape"});
    game.tap({20, 30});
    game.tap({40, 50});
    EXPECT_EQ(game.app().utils.persistence.loadTable("shape.json"), Json::array({10, 20, 30, 40}));
}

TEST_F(DeveloperAidsTest, TrimsWholeCharactersAndKeepsTheEdgeInPlace) {
    // Each letter takes two bytes in UTF-8, so a cut made by bytes could leave half a character.
    const auto text = stage.addText("ääääääääääää", {}, {100, 100});
    const double left = text->bounds().left;
    DeveloperAids::trim_new_text(*text, {.width = text->width() * 0.3, .suffix = "…"});
    EXPECT_EQ(text->text(), "äää…");
    EXPECT_NEAR(text->bounds().left, left, 1e-9);
}

TEST_F(DeveloperAidsTest, HandlesTheFirstTenErrors) {
    aids.handleErrors();
    // Ten errors are handled and the eleventh is turned down. The number in the message is how
    // many are still to come, so the first shows 9.
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(game.engine().unhandledError.offer("boom"));
    EXPECT_FALSE(game.engine().unhandledError.offer("boom"));
    EXPECT_THAT(console.at(0), testing::StartsWith("-- RUNTIME ERROR ( 9 ) --"));
}

TEST_F(DeveloperAidsTest, SplitsASkeletonIntoItsAnimations) {
    const Persistence& files = game.app().utils.persistence;
    ASSERT_TRUE(aids.spine_export_animations("spine/cat.json", "bare.json"));
    const Json names = files.loadTable("_anim_animation_list.json").value();
    EXPECT_TRUE(files.fileExists("anim_" + toText(names.at(0)) + ".json"));
    EXPECT_TRUE(files.loadTable("bare.json")->contains("bones"));
    EXPECT_FALSE(files.loadTable("bare.json")->contains("animations"));
}

TEST_F(DeveloperAidsTest, TheHiddenStripSavesNumberedJpegsInEveryMode) {
    game.engine().scenes.current()->addImage("images/home-title.png", {201, 76}, Screen::center);
    for (const auto mode : {ScreenshotMode::screen, ScreenshotMode::scene, ScreenshotMode::stage}) {
        auto strip = aids.screenshotButton(mode);
        game.tap({240, 20});
        strip.remove();
        const std::string name = fmt::format("shots_android_{}.jpg", static_cast<int>(mode));
        // A JPEG starts with these two bytes. A file that is missing reads as an empty text and
        // fails too.
        EXPECT_THAT(game.engine().files.read(document(name)).value_or(""), testing::StartsWith("\xff\xd8"))
            << name;
    }
}

TEST_F(DeveloperAidsTest, FormatsTimesAndDrawsOtherNumbers) {
    EXPECT_EQ(DeveloperAids::formatTime(125s), "0:02:05");
    EXPECT_EQ(DeveloperAids::formatTime(10h + 11min), "10:11:00");
    // With 2 as the limit and 1 ruled out only 2 is left; twenty draws make a lucky pass unlikely.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(aids.different_random(2, 1), 2);
}

}  // namespace
}  // namespace ashvolo
