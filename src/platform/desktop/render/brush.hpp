// Draws one node that shows something itself into a batch.
#pragma once

#include "platform/desktop/render/mesh.hpp"
#include "platform/desktop/render/picture_cache.hpp"
#include "platform/desktop/render/text_cache.hpp"
#include "platform/display/emitter.hpp"

namespace ashvolo::render {

/// Sensors and touch strips are given an alpha of 0.01, which nobody can see.
inline constexpr double faintestAlpha = 0.012;

/// Where a node is drawn and what it inherits from those above it.
struct Placement {
    Batch* batch = nullptr;
    Transform toPixels{};
    double alpha = 1;
    Rect scissor{};
    std::shared_ptr<const std::vector<Cutout>> cutouts{};

    DrawState state(Blend blend) const;
    bool shows(const Rect& local) const;
};

class Brush {
public:
    Brush(PictureCache& pictures, TextCache& texts, double pixelsPerUnit)
        : pictures_(pictures), texts_(texts), pixelsPerUnit_(pixelsPerUnit) {}

    void draw(const Image& image, const Placement& at);
    void draw(const Text& text, const Placement& at);
    void draw(const Shape& shape, const Placement& at);
    void draw(const Emitter& emitter, const Placement& at);

private:
    void fill(const Shape& shape, const Rect& bounds, const Placement& at);
    void stroke(const Shape& shape, const Rect& bounds, const Placement& at);

    PictureCache& pictures_;
    TextCache& texts_;
    double pixelsPerUnit_;
};

}  // namespace ashvolo::render
