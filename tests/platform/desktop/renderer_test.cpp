/*
 * Draws small scenes offscreen and compares single pixels with colours worked out by hand.
 * Pictures are painted by the tests themselves through the fixture, which writes them to the
 * documents and has them checked before they are drawn. Several tests change the scene between two
 * captures, so the order of the changes and checks matters. The last fixtures vary the screen's
 * resolution and collect the errors that drawing reports.
 */
#include <filesystem>

#include "canvas_test.hpp"
#include "platform/display/emitter.hpp"

namespace ashvolo {
namespace {

using Rendering = CanvasTest;

TEST_F(Rendering, BlendsInEachMode) {
    engine.background = Color::grey(0.5);
    const Color orange{0.4, 0.2, 0, 0.5};
    stage.addRect({20, 20}, {20, 20}, orange);
    stage.addRect({20, 20}, {50, 20}, orange)->blend = Blend::add;
    stage.addRect({20, 20}, {80, 20}, orange)->blend = Blend::multiply;
    stage.addImage(makePicture("veil.png", 4, 4, [&](int, int) { return orange; }), {20, 20}, {110, 20});
    // On a grey of 0.5, red comes to 0.4 * 0.5 + 0.5 * 0.5 = 0.45 or 115 when blended normally, to
    // 0.5 + 0.2 = 0.7 or 179 when added, and to 0.5 * (0.5 + 0.2) = 0.35 or 89 when multiplied.
    // The picture must match the plain rectangle of the same colour.
    expectPixels({{20, 20, {115, 89, 64}},
                  {50, 20, {179, 153, 128}},
                  {80, 20, {89, 77, 64}},
                  {110, 20, {115, 89, 64}}});
}

TEST_F(Rendering, MasksMoveNestAndContinueTheirEdges) {
    const File hole = makePicture("hole.png", 40, 40, [](int x, int y) {
        return Color::grey(std::hypot(x - 20, y - 20) < 15 ? 0 : 1);
    });
    const File leftOnly =
        makePicture("left.png", 8, 8, [](int x, int) { return Color::grey(x < 4 ? 1 : 0); });
    const auto group = stage.addGroup({240, 160});
    const auto veil = group->addRect({480, 320}, {}, {1, 0, 0, 0.5});
    const Rgb veiled{128, 0, 0};

    // At scale 2 the hole has a radius of 30 and its centre at 140, 160. So 165 is inside it and
    // 175 outside. At 181 the mask's picture has ended, and its white edge carries on.
    veil->setMask(hole, 2).position = {-100, 0};
    expectPixels({{140, 160, rgb::black},
                  {165, 160, rgb::black},
                  {175, 160, veiled},
                  {181, 160, veiled},
                  {470, 10, veiled}});

    veil->mask->position = {-100, 100};
    // Both masks apply at once: the left half remains, less the hole, which has moved down to 260.
    group->setMask(leftOnly);
    expectPixels({{140, 160, veiled}, {140, 260, rgb::black}, {5, 5, veiled}, {470, 10, rgb::black}});

    group->mask.reset();
    // The new mask starts centred on the veil again. Its edge is black, so everything beyond the
    // picture stays hidden.
    veil->setMask(makePicture("spot.png", 40, 40, [](int x, int y) {
        return Color::grey(std::hypot(x - 20, y - 20) < 15 ? 1 : 0);
    }));
    expectPixels({{240, 160, veiled}, {257, 177, rgb::black}, {5, 5, rgb::black}});
}

TEST_F(Rendering, ClipsUprightAndInsideARotatedGroup) {
    const auto group = stage.addGroup({240, 160});
    const auto outer = group->addContainer({100, 100});
    outer->addContainer({400, 60})->addRect({480, 480}, {}, colors::red);
    // The outer clip spans 190 to 290 across, and the inner one narrows the height to 130 to 190.
    // The right and bottom ends are already outside.
    expectPixels({{289, 189, rgb::red}, {290, 160, rgb::black}, {240, 190, rgb::black}});

    group->rotation = 45;
    // Turned by 45 degrees, 270, 190 lies 42 along the clip's long axis, within its 50, and 280,
    // 200 lies 57 along it. Across, 258, 142 is 25 away, within the 30, and 266, 134 is 37.
    expectPixels(
        {{270, 190, rgb::red}, {280, 200, rgb::black}, {258, 142, rgb::red}, {266, 134, rgb::black}});
    // This pixel's centre is a fifth of a pixel inside the edge.
    expectPixels({{274, 195, rgb::red}, {275, 195, {76, 0, 0}, 20}});
}

TEST_F(Rendering, ShowsASnapshotAsOneLayerAndRedrawsItOnRequest) {
    const auto snapshot = stage.add<Snapshot>(Size{200, 100});
    snapshot->moveTo({240, 160});
    snapshot->alpha = 0.5;
    snapshot->addRect({40, 200}, {0, 0}, colors::red);
    const auto top = snapshot->addImage(makeHalves(), {40, 40}, {0, -20});
    // The blue half covers the red before the whole layer is made half transparent, so no red
    // shines through. The red bar is 200 tall but ends with the snapshot at 210.
    expectPixels({{250, 140, {0, 0, 128}}, {250, 180, {128, 0, 0}}, {250, 215, rgb::black}});

    top->x = 60;
    // Moving a child has no effect yet, because the snapshot still shows the picture it took
    // earlier.
    expectPixels({{250, 140, {0, 0, 128}}, {310, 140, rgb::black}});
    snapshot->invalidate();
    expectPixels({{250, 140, {128, 0, 0}}, {310, 140, {0, 0, 128}}, {310, 180, rgb::black}});
}

TEST_F(Rendering, RunsAnEffectWithItsParametersAndTheTime) {
    engine.effects.define(
        {.name = "slide",
         .isTimeDependent = true,
         .parameters = {{"green", 0.5, 0, 1}},
         .kernel = "vec4 kernel(vec2 uv) { return texel(uv + vec2(time, 0)) + vec4(0, params.x, 0, 0); }"});
    const auto image = stage.addImage(makeHalves(), {40, 40}, {20, 20});
    ASSERT_TRUE(image->setEffect("slide"));
    expectPixels({{10, 20, {255, 128, 0}}});

    device.wait(500ms);
    // The value is held to the parameter's maximum of 1. After half a second the picture has slid
    // by half its width, so blue stands where red was, and the alpha halves both channels.
    image->effect->set("green", 7);
    image->alpha = 0.5;
    expectPixels({{10, 20, {0, 128, 128}}});
}

TEST_F(Rendering, BlursByTheGivenSize) {
    const auto image = stage.addImage(makeHalves(200), {200, 200}, {100, 100});
    image->setEffect(Effects::gaussianBlur);
    // A size of 48 spreads the edge with a standard deviation of 12 pixels. At 40 pixels from the
    // edge the colours are pure again.
    image->effect->set("horizontal", 48);
    image->effect->set("vertical", 48);
    // One standard deviation from the edge, a sixth has crossed it.
    expectPixels({{100, 100, {124, 0, 131}, 8},
                  {88, 100, {213, 0, 42}, 10},
                  {60, 100, rgb::red},
                  {140, 100, rgb::blue}});
}

TEST_F(Rendering, DrawsShapes) {
    stage.addPolygon({{10, 10}, {10, 90}, {90, 90}, {90, 10}, {50, 60}}, colors::red);
    const auto ring = stage.addCircle(30, {150, 50}, colors::red);
    ring->strokeWidth = 10;
    ring->strokeColor = blue;
    stage.addRoundedRect({80, 80}, 30, {250, 50})->gradient = Gradient{colors::red, blue};
    stage.addLine({{10, 150}, {90, 150}, {90, 200}}, colors::white, 3);
    stage.addRect({160, 40}, {200, 150})->tiling = {engine.textures.load(makeHalves()), {2, 1}, {0.5, 0}};
    stage.addLine({{300, 150}, {460, 150}}, colors::white, 40)->strokeTexture =
        engine.textures.load(makeHalves());

    // The fifth corner cuts a notch into the square from above, which leaves 50, 30 empty.
    expectPixels({{50, 30, rgb::black}, {20, 40, rgb::red}, {80, 40, rgb::red}, {50, 75, rgb::red}});
    // The stroke lies half inside and half outside the radius of 30, so it covers 175 to 185.
    expectPixels({{173, 50, rgb::red}, {176, 50, rgb::blue}, {183, 50, rgb::blue}, {186, 50, rgb::black}});
    // The corner is rounded away, and the gradient runs downwards: a quarter of the way down, a
    // quarter of the red has turned blue.
    expectPixels({{213, 13, rgb::black}, {250, 30, {190, 0, 65}}, {250, 70, {62, 0, 193}}});
    expectPixels({{50, 150, rgb::white}, {50, 151, rgb::grey}, {90, 180, rgb::white}, {50, 175, rgb::black}});
    // The tiles are 80 wide and shifted by half, so the rectangle begins with blue at 120 and
    // changes colour every 40.
    expectPixels({{140, 150, rgb::blue}, {180, 150, rgb::red}, {220, 150, rgb::blue}});
    // The texture repeats along the line every 40 units, each time red and then blue.
    expectPixels({{310, 150, rgb::red}, {330, 150, rgb::blue}, {350, 150, rgb::red}});
}

TEST_F(Rendering, DrawsFramesWithoutBleedingAndMovesCorners) {
    const auto large = stage.addImage(makeHalves(), {200, 200}, {100, 100});
    const auto small = stage.addImage(makeHalves(), {4, 4}, {250, 10});
    // Just the red half of the picture is framed. No blue may seep in at the right edge, whether
    // the frame is stretched to 200 or shrunk to 4.
    large->frame = small->frame = Rect{0, 0, 20, 40};
    // Corner 1 is the bottom left one. Pulled out by 40, it slants the left side, so red reaches
    // 270 near the bottom while 290 is still empty near the top.
    stage.addImage(makeHalves(), {40, 40}, {320, 120})->cornerOffsets[1] = {-40, 0};
    expectPixels({{199, 100, rgb::red}, {200, 100, rgb::black}, {250, 10, rgb::red}});
    expectPixels({{270, 137, rgb::red}, {290, 103, rgb::black}, {335, 103, rgb::blue}});
}

TEST_F(Rendering, AveragesAPictureThatIsDrawnSmall) {
    const File stripes =
        makePicture("stripes.png", 128, 128, [](int x, int) { return Color::grey(x % 8 < 2 ? 1 : 0); });
    stage.addImage(stripes, {16, 16}, {20, 20});
    // Each pixel stands for 8 columns of which 2 are white, and a quarter of 255 is 64.
    expectPixels({{20, 20, {64, 64, 64}}});
}

TEST_F(Rendering, CutsALargePictureIntoPiecesWithoutChangingIt) {
    const auto colorAt = [](int x, int y) {
        const double fromCentre = std::hypot(x - 200, y - 150);
        // The opacity falls from 1 to 0 between 130 and 140 from the centre, so a seam between
        // pieces would show in solid, fading and clear parts alike.
        return Color{x / 400.0, y / 300.0, 0, std::clamp((140 - fromCentre) / 10, 0.0, 1.0)};
    };
    engine.background = blue;
    stage.addImage(makePicture("disc.png", 400, 300, colorAt), {400, 300}, {200, 150});

    const Bitmap frame = offscreen.capture();
    int wrong = 0;
    for (int i = 0; i < 400 * 300; ++i) {
        const Color color = colorAt(i % 400, i / 400);
        const Rgb seen = pixelOf(frame, i % 400, i / 400);
        // Over the blue background, blue measures what the picture lets through and red what it
        // covers. Wrong pixels are counted, so a failure gives one message and not thousands.
        wrong +=
            std::abs(seen[0] - 255 * color.r * color.a) > 3 || std::abs(seen[2] - 255 * (1 - color.a)) > 3;
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(Rendering, BatchesParticlesAndSkipsWhatCannotBeSeen) {
    const File halves = makeHalves();
    stage.addImage(halves, {40, 40}, {100, 100});
    stage.addImage(makePicture("wall.png", 480, 320, [](int, int) { return colors::white; }), {480, 320},
                   Screen::center);
    stage.addRect({40, 40}, {100, 100})->alpha = 0.01;
    stage.addCircle(20, {-100, 100});
    stage.addCircle(20, {std::nan(""), 100});
    stage.addCircle(20, {100, 100})->setScale(0);
    // Only the wall is drawn. The halves lie behind it, and the other shapes are too faint, off
    // the screen, without a valid position or without size.
    EXPECT_EQ(offscreen.draw(), 1);

    EmitterParameters spray;
    spray.textureFileName = "particle/water2.png";
    spray.maxParticles = 60;
    spray.startParticleSize = spray.finishParticleSize = 30;
    spray.startColor = spray.finishColor = colors::black;
    spray.speed = 100;
    stage.add<Emitter>(spray)->moveTo({100, 200});
    device.wait(1s);
    // All the particles together add a single draw to that of the wall.
    EXPECT_EQ(offscreen.draw(), 2);
    expectPixels({{150, 200, rgb::black, 20}, {50, 200, rgb::white}});
}

TEST_F(Rendering, CapturesOneNodeWhereItStandsBesideAnotherOffscreen) {
    stage.addRect({20, 20}, {20, 20}, blue);
    const auto subject = stage.addGroup({100, 0})->addRect({20, 20}, {20, 20}, colors::red);
    // A second offscreen captures the whole stage while the fixture's own exists. The capture of
    // the subject that follows leaves out the blue square and keeps the subject at its place on
    // the stage, 100 + 20.
    EXPECT_EQ(pixelOf(Offscreen(engine).capture(), 20, 20), rgb::blue);
    expectPixels({{20, 20, rgb::black}, {120, 20, rgb::red}}, subject.get());
}

class TextRendering : public CanvasTest {
protected:
    // Three pixels to a stage unit, so text of size 20 is 60 pixels tall and its stem about 9
    // wide.
    TextRendering() : CanvasTest({.screen = Screen::content * 3}) {}
};

TEST_F(TextRendering, IsSharpAtTheScreensResolutionAndWhenEnlarged) {
    const auto text =
        stage.addText("I", {.font = fonts::systemBold, .size = 20, .color = colors::red}, Screen::center);
    for (const double scale : {1, 4}) {
        text->setScale(scale);
        const Bitmap frame = offscreen.capture();
        int solid = 0, soft = 0;
        // Scans one row through the middle of the letter. Enlarging must widen the solid stem to
        // about 36 but not the soft edge pixels, which would spread too if a finished picture were
        // stretched.
        for (int x = 0; x < frame.width; ++x) {
            const Rgb seen = pixelOf(frame, x, frame.height / 2);
            solid += seen == rgb::red;
            soft += seen != rgb::red && seen != rgb::black;
        }
        // The stem is about 0.15 em wide.
        EXPECT_NEAR(solid, 9 * scale, 2) << scale;
        EXPECT_LE(soft, 4) << scale;
    }
}

class BrokenRendering : public CanvasTest {
protected:
    BrokenRendering()
        : CanvasTest({.onError = [this](const std::string& error) { errors.push_back(error); }}) {}

    std::vector<std::string> errors;
};

TEST_F(BrokenRendering, ReportsAPictureAndAnEffectOnceEach) {
    stage.addImage(makeHalves(), {40, 40}, Screen::center);
    // The file is cut short after it has been checked, so the damage comes to light when it is
    // drawn.
    std::filesystem::resize_file(device.documents() + "/halves.png", 50);
    engine.effects.define({.name = "nonsense", .kernel = "vec4 kernel("});
    stage.addRect({40, 40}, Screen::center)->setEffect("nonsense");
    offscreen.draw();
    // The second drawing meets the same two failures and must not report them again.
    offscreen.draw();
    EXPECT_THAT(errors, testing::ElementsAre("Broken image: halves.png", testing::HasSubstr("nonsense")));
}

}  // namespace
}  // namespace ashvolo
