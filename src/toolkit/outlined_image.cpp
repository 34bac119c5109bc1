/*
 * Draws a picture over a polygon traced from its texture, whose textured stroke shows as a border.
 * The constructor builds both, and the setters then change the polygon alone.
 */
#include "toolkit/outlined_image.hpp"

#include <fmt/core.h>

#include "platform/engine.hpp"

namespace ashvolo {

OutlinedImage::OutlinedImage(Engine& engine, const std::string& path, double precision) : Group(engine) {
    constexpr double outlineScale = 0.5;

    engine.print(fmt::format("Crating outlined image: {} precision {}", path, precision));
    const auto image = addImage(path);
    // The polygon is shown at half its size, so its points lie twice as far out.
    auto points = engine.textures.traceOutline(path, precision);
    // Moves the origin from the picture's corner to its centre. In a 200 by 100 picture the point
    // (200, 100) becomes (100, 50), then (200, 100) when doubled, and is shown at (100, 50) again.
    for (Point& point : points)
        point = (point - Point{image->width(), image->height()} * 0.5) * (1 / outlineScale);

    outline_ = addPolygon(std::move(points), colors::clear);
    outline_->strokeTexture = engine.textures.load("images/stroke-white.png");
    outline_->strokeWidth = 30;
    outline_->setScale(outlineScale);
    // Behind the picture, so that the part of the stroke that falls inside the outline is covered.
    outline_->toBack();
}

// A missing coordinate keeps its present value. The offset is a position, not a step, so repeating
// a call moves nothing further.
void OutlinedImage::setStrokeOffset(std::optional<double> x, std::optional<double> y) {
    outline_->moveTo({x.value_or(outline_->x), y.value_or(outline_->y)});
}

}  // namespace ashvolo
