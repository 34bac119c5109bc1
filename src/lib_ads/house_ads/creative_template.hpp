// The layout template of a creative: it splits the screen into blocks and says what is drawn where. It
// comes from the server as JSON and is checked here, once. The origin is the centre of the screen.
#pragma once

#include "lib_ads/house_ads/rating_widget.hpp"

namespace ashvolo::house_ads {

/// What a touch on an item does. Any `other` word only keeps the touch to the item.
enum class TouchId { block, close, action, other };

/// How an item is placed along one axis.
struct AxisPlacing {
    enum class Pin { none, start, end };

    double at = 0;
    std::optional<double> anchor{};
    double align = 0.5;
    Pin pin = Pin::none;
    double offset = 0;
};

/// The properties that a template may set on an item once it is placed.
struct CustomParams {
    std::optional<double> x{}, y{}, xScale{}, yScale{}, rotation{}, alpha{};
    std::optional<double> anchorX{}, anchorY{}, width{}, height{};
    std::optional<bool> isVisible{}, isHitTestable{};
    std::optional<Color> color{};
};

struct FillEffect {
    std::string name;
    std::vector<std::pair<std::string, double>> params{};
};

struct TemplateItem {
    /// A `control` draws nothing: it places a layer, a group or an earlier item anew.
    enum class Type { image, rect, rating, control, unknown };
    enum class Position { fixed, relative, unknown };

    double z = 1;
    std::string layer = "main";
    Point layerOffset{};
    std::optional<std::string> group{};
    Point groupOffset{};

    Type type = Type::image;
    std::optional<std::string> asset{};
    Size size{};
    Color color = colors::white;
    RatingMeasures measures{};
    std::string object{}, object_id{};  ///< A control's collection, and its entry there.

    Position position = Position::fixed;
    AxisPlacing horizontal{}, vertical{};
    Rect range{};  ///< Its block, or the screen.
    bool block_align = false;
    bool alignsInSpace = false;  ///< It aligns within the room that it leaves free in its range.
    bool fix_coords = false;

    std::optional<TouchId> touch_id{};
    std::optional<FillEffect> effect{};
    CustomParams custom_params{};
};

struct CreativeTemplate {
    /// Nothing for a document without a layout.
    static std::optional<CreativeTemplate> read(const Json& document, Size screenSize);

    /// The largest size at which the items draw each asset, by its key, as they are made and styled: no more
    /// of its picture need be held.
    std::map<std::string, Size> largestDrawings() const;

    Rect screen{};
    std::vector<Rect> blocks{};
    std::vector<TemplateItem> items{};  ///< In drawing order.
};

}  // namespace ashvolo::house_ads
