// Walks the display list and records one frame as batches: it hands down transforms, alpha, clips and
// masks, and gives each snapshot a layer of its own.
#pragma once

#include <list>

#include "platform/desktop/render/brush.hpp"
#include "platform/display/painter.hpp"

namespace ashvolo::render {

/// What a snapshot showed when it was last drawn.
struct Layer {
    explicit Layer(Size pixels) : target(pixels) {}

    Target target;
    std::optional<unsigned> version;  ///< Absent until it has been drawn.
    Rect content{};                   ///< The pixels around all it holds; the rest is undefined.
};

/// By the life of their snapshots.
using Layers = std::map<std::shared_ptr<const Life>, Layer>;

class Recorder final : private Painter {
public:
    struct LayerUpdate {
        Layer& layer;
        unsigned version;
        Batch batch;
    };

    Recorder(PictureCache& pictures, TextCache& texts, Layers& layers, double pixelsPerUnit)
        : pictures_(pictures),
          layers_(layers),
          pixelsPerUnit_(pixelsPerUnit),
          brush_(pictures, texts, pixelsPerUnit) {}

    /// `toPixels` starts from the coordinates of the node's parent.
    void record(const Node& node, const Transform& toPixels, Batch& batch);
    /// To be drawn before the batch, in this order.
    const std::list<LayerUpdate>& layerUpdates() const { return layerUpdates_; }

private:
    void visit(const Node& node);
    void visitChildren(const Group& group);
    void paintMasked(const Node& node, const Mask& mask);
    void paintWithin(const Node& node, const Rect& scissor);
    void addCutout(const Cutout& cutout);
    Layer& layerOf(const Snapshot& snapshot, Size pixels);
    /// Records the layer anew if it is out of date, and answers where its content lies.
    Rect refresh(Layer& layer, const Snapshot& snapshot);

    void paint(const Group& group) override;
    void paint(const Snapshot& snapshot) override;
    void paint(const Image& image) override { brush_.draw(image, at_); }
    void paint(const Shape& shape) override { brush_.draw(shape, at_); }
    void paint(const Text& text) override { brush_.draw(text, at_); }
    void paint(const Emitter& emitter) override { brush_.draw(emitter, at_); }

    PictureCache& pictures_;
    Layers& layers_;
    double pixelsPerUnit_;
    Brush brush_;
    Placement at_;
    std::list<LayerUpdate> layerUpdates_;
};

}  // namespace ashvolo::render
