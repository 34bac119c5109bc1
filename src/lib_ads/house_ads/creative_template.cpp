/*
 * Reads the "layout" record of a JSON document into plain structs. A field that is absent or of
 * the wrong type mostly falls back to a default, so one bad value does not cost the whole
 * creative. Fields does the type checks and the clamping, and the functions below it each build
 * one part. The order matters: the screen rectangle comes first, the blocks are cut from it, and
 * the items come last, because they take default sizes from the screen and their ranges from the
 * blocks. The finished items, custom sizes included, then tell how large each asset is drawn.
 */
#include "lib_ads/house_ads/creative_template.hpp"

#include "platform/json.hpp"

namespace ashvolo::house_ads {
namespace {

// Far beyond any honest template; they keep a hostile one's arithmetic finite and its drawing affordable.
constexpr double largestNumber = 10'000;
constexpr double largestFontSize = 200;
constexpr size_t maxItems = 256;

// Used when "blur" is switched on by something that cannot be read as a number.
constexpr double defaultBlur = 64;

/// The values of one JSON record, each of the type asked for or else absent.
class Fields {
public:
    explicit Fields(const Json& record) : record_(record) {}

    const Json& operator[](std::string_view key) const { return member(record_, key); }
    bool flag(std::string_view key) const { return isTruthy((*this)[key]); }

    // An absent value stays absent, so that each caller picks its own default; a present one is
    // pulled into the bounds, so 25000 reads as 10000.
    std::optional<double> number(std::string_view key) const {
        const auto value = readNumber((*this)[key]);
        if (!value) return {};
        return std::clamp(*value, -largestNumber, largestNumber);
    }

    // A negative length becomes 0 and not absent: a "w" of -5 gives a width of 0, not the caller's
    // default.
    std::optional<double> length(std::string_view key) const {
        const auto value = number(key);
        if (!value) return {};
        return std::max(*value, 0.0);
    }

    Point point(std::string_view xKey, std::string_view yKey) const {
        return {number(xKey).value_or(0), number(yKey).value_or(0)};
    }

    /// A number serves as a name too.
    std::optional<std::string> name(std::string_view key) const {
        const Json& value = (*this)[key];
        if (!value.is_string() && !value.is_number()) return {};
        return toText(value);
    }

    // Needs at least three components, and the fourth is optional. A component that is missing or
    // unreadable counts as 1 and the others are clamped, so [0.2, 3] is no color while [0.2, 3, 0]
    // reads as 0.2, 1, 0, 1.
    std::optional<Color> color(std::string_view key) const {
        const Json& list = (*this)[key];
        if (!list.is_array() || list.size() < 3) return {};
        const auto component = [&list](size_t i) {
            return i < list.size() ? std::clamp(readNumber(list[i]).value_or(1), 0.0, 1.0) : 1.0;
        };
        return Color{component(0), component(1), component(2), component(3)};
    }

private:
    // Only a reference, so the JSON record must outlive this object.
    const Json& record_;
};

/// The value whose place in its enum is the word's place in `words`; the one after them for any other word.
template <class Enum>
Enum named(std::string_view word, std::initializer_list<std::string_view> words) {
    // An unknown word is found at the end, and its index is then the number of words. This holds
    // only while the enum lists its values in the order of the words, with the catch-all right
    // after them: "close" gives 1, TouchId::close, and a strange word gives 3, TouchId::other.
    return static_cast<Enum>(std::ranges::find(words, word) - words.begin());
}

// Cuts the screen along one axis, from the top down for portrait and from the left for landscape.
// With a screen from -240 to 240 and heights 100, 300 and 200, the blocks are -240 to -140, -140
// to 160, and 160 to 240, the last one cut short. Any other type gives no blocks, and items then
// range over the whole screen.
std::vector<Rect> layOutBlocks(const Fields& layout, const Rect& screen) {
    const std::string type = layout.name("type").value_or("portrait");
    if (type != "portrait" && type != "landscape") return {};
    const bool isStacked = type == "portrait";
    // Pointers to members let the one loop below cut along either axis.
    const auto start = isStacked ? &Rect::top : &Rect::left;
    const auto end = isStacked ? &Rect::bottom : &Rect::right;

    const Json& records = layout["blocks"];
    if (!records.is_array() || records.empty()) return {screen};

    std::vector<Rect> blocks;
    Rect rest = screen;
    for (const Json& record : records) {
        const double length = Fields(record).number(isStacked ? "h" : "w").value_or(0);
        // The block starts as all that is left, and its end is pulled back only if its length
        // fits.
        Rect& block = blocks.emplace_back(rest);
        // A block without a positive length, or one that reaches the end, keeps the whole rest.
        // Later records are then dropped, so there may be fewer blocks than records.
        if (length <= 0 || rest.*start + length >= rest.*end) break;
        rest.*start += length;
        block.*end = rest.*start;
    }
    return blocks;
}

// The axis name completes the keys: "x" reads "x", "anchor_x", "align_x" and "offset_x". The
// anchor stays optional because its default depends on the pin and is chosen at placing.
AxisPlacing readAxis(const Fields& item, const std::string& axis, const char* startEdge,
                     const char* endEdge) {
    AxisPlacing placing{.at = item.number(axis).value_or(0),
                        .anchor = item.number("anchor_" + axis),
                        .align = item.number("align_" + axis).value_or(0.5),
                        .offset = item.number("offset_" + axis).value_or(0)};
    // The start edge is asked first, so an item with both "left" and "right" is pinned to the
    // left.
    if (item.flag(startEdge))
        placing.pin = AxisPlacing::Pin::start;
    else if (item.flag(endEdge))
        placing.pin = AxisPlacing::Pin::end;
    return placing;
}

RatingMeasures readMeasures(const Fields& item) {
    constexpr std::pair<const char*, double RatingMeasures::*> numbers[]{
        {"item_width", &RatingMeasures::item_width},       {"stars_min_x", &RatingMeasures::stars_min_x},
        {"stars_max_x", &RatingMeasures::stars_max_x},     {"stars_scale", &RatingMeasures::stars_scale},
        {"text_min_x", &RatingMeasures::text_min_x},       {"text_offset_x", &RatingMeasures::text_offset_x},
        {"text_offset_y", &RatingMeasures::text_offset_y}, {"font_size", &RatingMeasures::font_size}};

    RatingMeasures measures;
    // A key that the item lacks keeps the default of RatingMeasures. A new numeric measure needs a
    // row in the table above to be read at all.
    for (const auto& [key, field] : numbers) measures.*field = item.number(key).value_or(measures.*field);
    measures.font_size = std::clamp(measures.font_size, 1.0, largestFontSize);
    measures.font_color = item.color("font_color").value_or(measures.font_color);
    return measures;
}

// The "blur" shorthand wins over a full "effect" record, and its one size serves both directions.
std::optional<FillEffect> readEffect(const Fields& item) {
    if (item.flag("blur")) {
        const double size = item.number("blur").value_or(defaultBlur);
        return FillEffect{Effects::gaussianBlur, {{"horizontal", size}, {"vertical", size}}};
    }
    const Fields record(item["effect"]);
    const auto name = record.name("name");
    if (!name) return {};

    // The parameters of our effects are all plain numbers, so a nested record has nowhere to go.
    FillEffect effect{*name};
    for (const auto& [key, value] : record["params"].items())
        if (const auto number = readNumber(value)) effect.params.emplace_back(key, *number);
    return effect;
}

// Absent values stay absent here, which tells styleItem to leave the node's own value alone.
// Alpha, width and height cannot be negative, but the scales can.
CustomParams readCustomParams(const Fields& params) {
    return {.x = params.number("x"),
            .y = params.number("y"),
            .xScale = params.number("xScale"),
            .yScale = params.number("yScale"),
            .rotation = params.number("rotation"),
            .alpha = params.length("alpha"),
            .anchorX = params.number("anchorX"),
            .anchorY = params.number("anchorY"),
            .width = params.length("width"),
            .height = params.length("height"),
            .isVisible = asBool(params["isVisible"]),
            .isHitTestable = asBool(params["isHitTestable"]),
            .color = params.color("color")};
}

Rect rangeOf(const Fields& item, const CreativeTemplate& layout) {
    const double block = item.number("block").value_or(0);
    // Templates count blocks from 1. With three blocks, 2 gives the second, while 0, 2.5 and 4 all
    // give the screen. The test comes before the cast, because a negative double has no defined
    // conversion to size_t.
    if (block < 1 || block > layout.blocks.size() || block != std::floor(block)) return layout.screen;
    return layout.blocks[static_cast<size_t>(block) - 1];
}

// `layout` must already hold its screen and blocks.
TemplateItem readItem(const Fields& item, const CreativeTemplate& layout) {
    using Type = TemplateItem::Type;
    using Position = TemplateItem::Position;

    TemplateItem read{
        .z = readNumber(item["z"]).value_or(1),
        .layer = item.name("layer").value_or("main"),
        .layerOffset = item.point("layer_x", "layer_y"),
        .group = item.name("group"),
        .groupOffset = item.point("group_x", "group_y"),
        .type = named<Type>(item.name("type").value_or("image"), {"image", "rect", "rating", "control"}),
        .asset = item.name("asset"),
        .size = {item.length("w").value_or(layout.screen.width()),
                 item.length("h").value_or(layout.screen.height())},
        .color = item.color("color").value_or(colors::white),
        .measures = readMeasures(item),
        .object = item.name("object").value_or(""),
        .object_id = item.name("object_id").value_or(""),
        .position = named<Position>(item.name("position").value_or("fixed"), {"fixed", "relative"}),
        .horizontal = readAxis(item, "x", "left", "right"),
        .vertical = readAxis(item, "y", "top", "bottom"),
        .range = rangeOf(item, layout),
        .block_align = item.flag("block_align"),
        .alignsInSpace = item.name("align_mode") == "space",
        .fix_coords = item.flag("fix_coords"),
        .effect = readEffect(item),
        .custom_params = readCustomParams(Fields(item["custom_params"]))};
    // Members of a group go by their own coordinates, whatever their "position" says; a control
    // keeps its word, since it moves something already drawn.
    if (read.group && read.type != Type::control) read.position = Position::fixed;
    // Without the word the field stays absent and the item gets no touch listener, whereas an
    // unknown word does give it one.
    if (const auto word = item.name("touch_id"))
        read.touch_id = named<TouchId>(*word, {"block", "close", "action"});
    return read;
}

}  // namespace

std::optional<CreativeTemplate> CreativeTemplate::read(const Json& document, Size screenSize) {
    const Json& record = member(document, "layout");
    if (!record.is_structured()) return {};
    const Fields fields(record);

    CreativeTemplate layout{.screen = Rect::anchored(screenSize, {0.5, 0.5})};
    layout.blocks = layOutBlocks(fields, layout.screen);
    for (const Json& item : fields["items"]) {
        // Counts the items kept, so entries that are not structured do not use up the limit.
        if (layout.items.size() == maxItems) break;
        if (item.is_structured()) layout.items.push_back(readItem(Fields(item), layout));
    }
    // Stable, so items of equal z keep their order in the document. The view also numbers its
    // items by this order, and controls refer to those numbers.
    std::ranges::stable_sort(layout.items, {}, &TemplateItem::z);
    return layout;
}

// Must follow the same sizing as styleItem: a custom width replaces the item's, and the scale
// multiplies it. Each image item with an asset gets an entry, which CreativeView::draw relies on.
std::map<std::string, Size> CreativeTemplate::largestDrawings() const {
    std::map<std::string, Size> largest;
    for (const TemplateItem& item : items) {
        if (item.type != TemplateItem::Type::image || !item.asset) continue;
        const CustomParams& custom = item.custom_params;
        // A negative scale mirrors without shrinking, so only its magnitude counts: a custom width
        // of 150 at an xScale of -2 needs 300.
        const Size drawn{custom.width.value_or(item.size.width) * std::abs(custom.xScale.value_or(1)),
                         custom.height.value_or(item.size.height) * std::abs(custom.yScale.value_or(1))};
        Size& size = largest[*item.asset];
        // Width and height grow separately: drawings of 300 by 50 and 100 by 200 give 300 by 200.
        size = {std::max(size.width, drawn.width), std::max(size.height, drawn.height)};
    }
    return largest;
}

}  // namespace ashvolo::house_ads
