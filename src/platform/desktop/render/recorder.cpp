/*
 * Walks a node tree depth first and turns it into draw calls. The current transform, alpha,
 * scissor and cutouts stand in at_, which visit and paintWithin save before a node paints and
 * restore afterwards, so the paint methods may change it. A snapshot is recorded into a batch of
 * its own and then drawn as one textured shape.
 */
#include "platform/desktop/render/recorder.hpp"

#include "platform/desktop/render/areas.hpp"
#include "platform/display/group.hpp"

namespace ashvolo::render {
namespace {

constexpr double largestLayer = 4096;

/// False for one that flattens the plane or holds something that is no number.
bool isDrawable(const Transform& transform) {
    // The sum is finite only if tx and ty both are, as opposite infinities add up to NaN. isnormal
    // turns away zero, infinity and NaN.
    return std::isnormal(transform.determinant()) && std::isfinite(transform.tx + transform.ty);
}

}  // namespace

void Recorder::record(const Node& node, const Transform& toPixels, Batch& batch) {
    at_ = {.batch = &batch, .toPixels = toPixels, .scissor = batch.area()};
    visit(node);
}

void Recorder::visit(const Node& node) {
    // Written as a negated comparison so that an alpha of NaN also skips the node.
    if (!node.isVisible || !(at_.alpha * node.alpha >= faintestAlpha)) return;
    const Placement outer = at_;
    at_.alpha *= std::min(node.alpha, 1.0);
    at_.toPixels = at_.toPixels * node.localTransform();
    if (isDrawable(at_.toPixels)) {
        if (node.mask)
            paintMasked(node, *node.mask);
        else
            node.paint(*this);
    }
    at_ = outer;
}

void Recorder::visitChildren(const Group& group) {
    for (const auto& child : group.children()) visit(*child);
}

void Recorder::paintMasked(const Node& node, const Mask& mask) {
    const Picture* picture = pictures_.find(mask.texture);
    if (!picture) return node.paint(*this);

    // Reads from right to left: the picture's pixels fill the mask's rectangle, which takes the
    // mask's position and scale, then the node's transform, already in at_.
    const Transform toPixels = at_.toPixels * Transform::of(mask.position, 0, mask.xScale, mask.yScale) *
                               mapping(picture->area(), Rect::anchored(mask.texture->size, {0.5, 0.5}));
    const Coverage::Rim rim = picture->coverage().rim;
    const Rect beneath =
        isDrawable(toPixels) ? overlap(rounded(grown(toPixels * picture->area(), 1)), at_.scissor) : Rect{};

    // Beyond a rim of one value the mask need not be looked at.
    if (rim == Coverage::Rim::shows) {
        if (isEmpty(beneath)) return node.paint(*this);
        // These strips must be painted before addCutout, which would mask them too.
        for (const Rect& beyond : around(beneath, at_.scissor)) paintWithin(node, beyond);
    }
    const Picture::Mipmap mipmap = picture->mipmapFor(meanScaleOf(toPixels));
    addCutout({.mask = mipmap.texture, .fromPixels = mipmap.toUv * toPixels.inverse()});
    // With a mixed rim the mask counts everywhere within the scissor; otherwise nothing is left to
    // paint outside beneath.
    paintWithin(node, rim == Coverage::Rim::mixed ? at_.scissor : beneath);
}

void Recorder::paintWithin(const Node& node, const Rect& scissor) {
    if (isEmpty(scissor)) return;
    const Placement outer = at_;
    at_.scissor = scissor;
    node.paint(*this);
    at_ = outer;
}

void Recorder::addCutout(const Cutout& cutout) {
    // A fresh list is made because saved placements share the old one. When it is full, the new
    // cutout is left out.
    auto cutouts = at_.cutouts ? *at_.cutouts : std::vector<Cutout>{};
    if (cutouts.size() < Cutout::mostAtOnce) cutouts.push_back(cutout);
    at_.cutouts = std::make_shared<const std::vector<Cutout>>(std::move(cutouts));
}

void Recorder::paint(const Group& group) {
    if (group.clip) {
        const Rect window = *group.localBounds();
        if (isEmpty(window)) return;
        Rect box = at_.toPixels * window;
        // A scissor is an upright box, so a turned window needs a cutout as well. Its size is in
        // pixels: 100 by 50 units at scales of 2 give 200 by 100.
        if (!isUpright(at_.toPixels)) {
            const Size scales = scalesOf(at_.toPixels);
            const Size size{window.width() * scales.width, window.height() * scales.height};
            addCutout(
                {.fromPixels = mapping(window, Rect::anchored(size, {0.5, 0.5})) * at_.toPixels.inverse(),
                 .window = size});
            box = grown(box, 1);
        }
        at_.scissor = overlap(rounded(box), at_.scissor);
    }
    if (!isEmpty(at_.scissor)) visitChildren(group);
}

void Recorder::paint(const Snapshot& snapshot) {
    const Rect window = snapshot.localBounds().value_or(Rect{});
    if (isEmpty(window) || !at_.shows(window)) return;
    // The node's own scale plays no part, so a snapshot that zooms keeps its layer. At 2 pixels
    // per unit, 300.4 units become 601 pixels, and 5000 units stop at 4096.
    const auto inPixels = [this](double units) {
        return std::clamp(std::round(units * pixelsPerUnit_), 1.0, largestLayer);
    };
    Layer& layer = layerOf(snapshot, {inPixels(window.width()), inPixels(window.height())});
    const Rect content = refresh(layer, snapshot), area = areaOf(layer.target.size());
    if (isEmpty(content)) return;

    const Color color = Color::grey(1, at_.alpha);
    const Transform toPixels = at_.toPixels * mapping(area, window), toUv = mapping(area, unitSquare);
    auto corners = cornersOf(content);
    for (Point& corner : corners) corner = toPixels * corner;
    Mesh mesh({color, color}, toUv * toPixels.inverse());
    if (isUpright(toPixels))
        mesh.addQuad(corners);
    else
        mesh.addPatch(corners, toUv * content);
    DrawState state = at_.state(Blend::normal);
    state.texture = layer.target.texture();
    at_.batch->add(state, mesh.triangles());
}

Layer& Recorder::layerOf(const Snapshot& snapshot, Size pixels) {
    const auto found = layers_.find(snapshot.life());
    if (found != layers_.end() && found->second.target.size() != pixels) layers_.erase(found);
    return layers_.try_emplace(snapshot.life(), pixels).first->second;
}

Rect Recorder::refresh(Layer& layer, const Snapshot& snapshot) {
    if (layer.version == snapshot.version()) return layer.content;
    // The layer gets its version only when it is drawn, so a snapshot met twice in one recording
    // is found here.
    for (const LayerUpdate& update : layerUpdates_)
        if (&update.layer == &layer) return update.batch.bounds();

    const Rect area = areaOf(layer.target.size());
    Batch batch(area, colors::clear);
    const Placement outer = std::exchange(
        at_, {.batch = &batch, .toPixels = mapping(*snapshot.localBounds(), area), .scissor = area});
    visitChildren(snapshot);
    at_ = outer;
    // Snapshots nested inside have added their updates by now, so they are drawn before this one,
    // which uses their textures.
    layerUpdates_.push_back({layer, snapshot.version(), std::move(batch)});
    return layerUpdates_.back().batch.bounds();
}

}  // namespace ashvolo::render
