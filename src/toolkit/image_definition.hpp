// One picture, sprite or shape with its place and looks, written as a record.
#pragma once

#include <variant>

#include "platform/display/group.hpp"

namespace ashvolo {

struct ImageDefinition {
    struct Picture {
        File image;
        Size size;
    };

    struct Animation {
        Sheet sprite_data;
        std::string sequence{};
        bool no_autoplay = false;
    };

    struct TiledRectangle {
        File image;
        Size size;
        Point grid{1, 1}, offset{};
    };

    /// Adds a shape to the group it is handed.
    using ShapeMaker = std::function<Handle<Shape>(Group& parent)>;

    std::variant<Picture, Animation, TiledRectangle, ShapeMaker> source;
    Point anchor{0.5, 0.5}, position{};
    double rotation = 0, alpha = 1;
    bool visible = true;
    double scale = 1;
    std::optional<double> scale_x{}, scale_y{};
    Blend blend = Blend::normal;
    std::vector<double> tint{};   ///< From 0 to 255.
    std::array<Point, 4> path{};  ///< Moves the corners of a picture.
    std::string filter{};
    std::vector<std::pair<std::string, double>> filter_params{};
};

Handle<Drawable> addDefined(Group& parent, const ImageDefinition& definition);

}  // namespace ashvolo
