/*
 * Checks how a JSON layout turns into blocks and item positions, and how a rating turns into stars
 * and grouped digits. Layouts are kept as tables of JSON fragments with expected numbers.
 * templateOf reads each one for a 480 by 320 area whose origin is the centre, so the edges are at
 * -240, 240, -160 and 160. Block cases stop at the parsed template, while item cases also build a
 * CreativeView on a stage and measure it.
 */
#include "lib_ads/house_ads/creative_view.hpp"
#include "platform/json.hpp"
#include "support/test_game.hpp"

namespace ashvolo::house_ads {
namespace {

CreativeTemplate templateOf(const std::string& layout) {
    return CreativeTemplate::read(Json::parse(R"({"layout": )" + layout + "}"), {480, 320}).value();
}

TEST(CreativeLayout, SplitsTheScreenIntoBlocks) {
    // Blocks are laid from the top or left edge, and a missing or zero size takes all that is
    // left. In the first case 100 ends at -60, the zero block fills up to 160 and the third is
    // dropped for lack of room. In the second, the text "200" counts as a number but is cut from
    // 240 to 160.
    const std::pair<const char*, std::vector<Rect>> cases[]{
        {R"({"blocks": [{"h": 100}, {"h": 0}, {"h": 50}]})", {{-240, -160, 240, -60}, {-240, -60, 240, 160}}},
        {R"({"blocks": [{"h": 200}, {"h": "200"}, {}]})", {{-240, -160, 240, 40}, {-240, 40, 240, 160}}},
        {R"({"type": "landscape", "blocks": [{"w": 100}, {}, {"w": 50}]})",
         {{-240, -160, -140, 160}, {-140, -160, 240, 160}}},
        {R"({"blocks": []})", {{-240, -160, 240, 160}}},
        {R"({"type": "round", "blocks": [{"h": 100}]})", {}}};
    for (const auto& [layout, blocks] : cases) EXPECT_EQ(templateOf(layout).blocks, blocks) << layout;
}

TEST(CreativeLayout, PlacesItems) {
    struct Case {
        const char* item;  ///< Merged into a rectangle of 40 by 20.
        Point centre;      ///< From the centre of the screen.
        const char* later = "{}";
    };
    // The rectangle's half size of 20 by 10 explains most rows. Left and bottom in block 2 give
    // -140 + 20 = -120 and 160 - 10 = 150, and block 9 does not exist, so the whole screen is
    // used. Aligning with "space" keeps the item inside its block, but one of width 200 in block 1
    // starts at the left edge: -240 + 100 = -140.
    const Case cases[]{
        {R"({"x": 10, "y": "5", "anchor_x": 0, "offset_y": 2})", {30, 7}},
        {R"({"position": "relative", "block": 2, "left": true, "bottom": true})", {-120, 150}},
        {R"({"position": "relative", "block": 1})", {0, 0}},
        {R"({"position": "relative", "block": 9, "right": true})", {220, 0}},
        {R"({"position": "relative", "block": 1, "block_align": true, "align_y": 1})", {-190, 160}},
        {R"({"position": "relative", "block_align": true, "align_mode": "space", "align_y": 1})", {0, 150}},
        {R"({"position": "relative", "block": 1, "block_align": true, "align_mode": "space", "w": 200})",
         {-140, 0}},
        {R"({"position": "sideways", "x": 50})", {0, 0}},
        {R"({"position": "relative", "left": true, "group": "g", "group_x": 7, "x": 3})", {10, 0}},
        {R"({"x": 200, "y": -900, "layer_x": 100, "fix_coords": true})", {220, -150}, R"({"layer_x": 100})"},
        {R"({"layer_x": 100})", {0, 0}},
        {R"({"group": "g", "x": 30})",
         {-190, 0},
         R"({"type": "control", "object": "groups", "object_id": "g", "position": "relative", "block": 1})"},
        {"{}",
         {9, 0},
         R"({"type": "control", "object": "items", "object_id": 1, "custom_params": {"x": 9}})"}};

    TestGame game({.screen = {960, 640}});
    for (const auto& [fields, centre, later] : cases) {
        Json item{{"type", "rect"}, {"w", 40}, {"h", 20}, {"z", "0"}};
        // The case overrides the defaults here, which is how one row gets its width of 200.
        item.update(Json::parse(fields));
        // Block 1 spans -240 to -140 and block 2 the remaining -140 to 240.
        const Json layout{{"type", "landscape"},
                          {"blocks", Json::parse(R"([{"w": 100}, {}])")},
                          {"items", {{"later", Json::parse(later)}, {"subject", item}}}};
        auto view = game.engine().stage.add<CreativeView>(game.app(), Creative{}, templateOf(layout.dump()));
        const Node& mainLayer = view->child(1);
        EXPECT_NEAR(distance(mainLayer.bounds().center(), Screen::center + centre), 0, 1e-6) << fields;
        view.remove();
    }
}

TEST(RatingWidget, FillsStarsToTheTenthAndSpacesTheThousands) {
    TestDevice device;
    // Ratings are rounded to a tenth and held between 0 and 5: 3.46 becomes 3.5, so three full
    // stars, a half and an empty one.
    const std::pair<double, std::vector<int>> ratings[]{{3.46, {10, 10, 10, 5, 0}},
                                                        {4.3, {10, 10, 10, 10, 3}},
                                                        {7, {10, 10, 10, 10, 10}},
                                                        {0.04, {0, 0, 0, 0, 0}},
                                                        {-2, {0, 0, 0, 0, 0}}};
    for (const auto& [rating, tenths] : ratings) {
        const auto widget =
            device.engine().stage.add<RatingWidget>(Rating{.stars = rating}, RatingMeasures{});
        std::vector<int> shown;
        // The fill is read back from the sprite sheet, where rows are 24 apart: a frame whose top
        // is 120 is row 5, five tenths. The cast throws if the widget gains a child that is no
        // sprite.
        for (const auto& star : widget->children())
            shown.push_back(static_cast<int>(dynamic_cast<Sprite&>(*star).frame->top) / 24);
        EXPECT_EQ(shown, tenths) << rating;
        EXPECT_NEAR(distance(widget->child(4).position(), {-34.06, -5.56}), 0, 0.001);
    }

    // Digits are grouped from the decimal point leftwards; neither the minus sign nor the fraction
    // counts as part of a group.
    const std::pair<double, const char*> counts[]{{999, "999"}, {1000, "1 000"}, {-123456.5, "-123 456.5"}};
    for (const auto& [users, text] : counts) {
        device.engine().stage.add<RatingWidget>(Rating{.users = users}, RatingMeasures{});
        EXPECT_TRUE(device.findText(text)) << text;
    }
}

}  // namespace
}  // namespace ashvolo::house_ads
