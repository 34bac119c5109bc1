/*
 * Turns images, texts, shapes and particles into triangles in the batch of their Placement.
 * Pictures come from the caches, at a mipmap chosen for their size on the target, and texture
 * coordinates are mostly derived from the target's pixels by an inverse transform. Images and
 * lines of text pass through a Stamp, which cuts an upright picture at full detail into solid and
 * blended pieces. Whatever replaces its background calls Batch::cover before it adds its own
 * triangles, because cover may empty the batch.
 */
#include "platform/desktop/render/brush.hpp"

#include "platform/desktop/render/areas.hpp"
#include "platform/desktop/render/polygon.hpp"

namespace ashvolo::render {
namespace {

/// A plain rectangle thinner than this many pixels would flicker without smooth edges.
constexpr double thinnestHardRectangle = 3;
/// Fonts come in whole pixels; text may be this much off its size for the sake of sharpness.
constexpr double largestTextMisfit = 0.05;
/// Between the blur's samples, as a share of its size.
constexpr double blurSpacing = 1.0 / 6;

Color operator*(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Color faded(Color color, double alpha) {
    return color * Color::grey(1, alpha);
}

// The gradient's transform takes the target's pixels to the unit square over the bounds. Empty
// bounds get a plain colour, as mapping would divide by their size.
Ink inkOf(const Drawable& node, const Rect& bounds, const Placement& at) {
    const Color color = faded(node.color, at.alpha);
    if (!node.gradient || isEmpty(bounds)) return {color, color};
    return {color * node.gradient->top, color * node.gradient->bottom,
            mapping(bounds, unitSquare) * at.toPixels.inverse()};
}

// The stronger end decides, so a gradient that fades to nothing is still drawn.
bool isFaint(const Ink& ink) {
    return std::max(ink.top.a, ink.bottom.a) < faintestAlpha;
}

// The kernel's frame and limits keep their defaults of 0 to 1 here; Stamp and fill set them where
// a picture needs others.
DrawState stateOf(const Drawable& node, const Placement& at) {
    DrawState state = at.state(node.blend);
    if (node.effect) state.kernel = {node.effect->definition, node.effect->params, node.size()};
    return state;
}

/// Whether the solid parts of what is drawn so replace what lies behind them.
bool replaces(const DrawState& state, const Ink& ink) {
    return state.blending == Blending::normal && !state.cutouts && !state.kernel && ink.isOpaque();
}

std::array<Point, 4> operator*(const Transform& transform, std::array<Point, 4> corners) {
    for (Point& corner : corners) corner = transform * corner;
    return corners;
}

/// One frame of a picture on its way to the target.
class Stamp {
public:
    /// `frame` is in the picture's pixels, and `toPixels` takes those to the target's.
    Stamp(const Drawable& node, const Placement& at, const Picture& picture, const Rect& frame,
          const Transform& toPixels)
        : batch_(*at.batch),
          coverage_(picture.coverage()),
          frame_(frame),
          toPixels_(toPixels),
          ink_(inkOf(node, *node.localBounds(), at)),
          state_(stateOf(node, at)),
          mipmap_(picture.mipmapFor(detail(node))),
          // Half a texel in from the frame's edge, no neighbouring frame bleeds in.
          uvLimits_(mipmap_.toUv * (frame == picture.area() ? frame : grown(frame, -mipmap_.texelSize / 2))) {
        state_.texture = mipmap_.texture;
        if (state_.kernel) {
            state_.kernel->frame = mipmap_.toUv * frame;
            state_.kernel->limits = uvLimits_;
        }
    }

    void draw() {
        // Whole-pixel pieces are exact only for an upright picture at full detail, and an effect
        // has to see its frame in one piece.
        if (isUpright(toPixels_) && mipmap_.texelSize == 1 && !state_.kernel) return drawInPieces();

        // An effect may move or make colour anywhere in the frame.
        const Rect content = state_.kernel ? frame_ : grown(coverage_.bounds, 2 * (mipmap_.texelSize - 1));
        // A coarse mipmap spreads colour past the measured bounds, so they grow with its texels:
        // by 6 pixels when a texel spans 4, and by none at full detail.
        const Rect shown = overlap(content, frame_);
        if (isEmpty(shown)) return;
        // True if the content, with half a pixel around it, lies within the frame. Its border is
        // then transparent, and a turned quad needs no smoothing; content that reaches the frame's
        // edge does.
        const bool fadesOutByItself = overlap(grown(content, 0.5), frame_) == grown(content, 0.5);
        if (!isUpright(toPixels_) && !fadesOutByItself)
            return drawSmooth(toPixels_ * cornersOf(shown), shown);
        Mesh mesh = newMesh();
        mesh.addQuad(toPixels_ * cornersOf(shown));
        batch_.add(state_, mesh.triangles());
    }

    /// Stretches a part of the frame between any four corners.
    void drawSmooth(const std::array<Point, 4>& corners, const Rect& part) {
        Mesh mesh = newMesh();
        mesh.addPatch(corners, mipmap_.toUv * part);
        batch_.add(state_, mesh.triangles());
    }

private:
    /// How many of the target's pixels one of the picture's is worth.
    double detail(const Drawable& node) const {
        // A blur needs no more detail than one texel between two samples. A node 100 wide with a
        // frame of 400 pixels and a blur of 12 has samples 2 apart, so 100 / 400 / 2 = 0.125 is
        // enough, even at a scale of 1. A blur of zero divides to infinity, and the scale decides.
        const double scale = meanScaleOf(toPixels_);
        if (!node.effect || node.effect->definition->name != Effects::gaussianBlur) return scale;
        const double blur = std::min(node.effect->params[0], node.effect->params[1]);
        return std::min(scale, node.width() / frame_.width() / (blur * blurSpacing));
    }

    // Goes from the target's pixels back to the picture's and on to texture coordinates, so a quad
    // needs only its corners and may be clipped without shifting the picture.
    Mesh newMesh() const { return Mesh(ink_, mipmap_.toUv * toPixels_.inverse(), uvLimits_); }

    void drawInPieces() {
        DrawState solidState = state_;
        // All covers come before the first piece is added, or a later one could throw away pieces
        // of this same picture. If the picture does not replace its background, both states stay
        // equal and the batch can join the two lots into one call.
        if (replaces(state_, ink_)) {
            solidState.blending = Blending::none;
            for (const Rect& piece : coverage_.solid)
                if (const Rect part = overlap(piece, frame_); !isEmpty(part))
                    batch_.cover(overlap(toPixels_ * part, state_.scissor));
        }
        drawPieces(coverage_.solid, solidState);
        drawPieces(coverage_.blended, state_);
    }

    void drawPieces(const std::vector<Rect>& pieces, const DrawState& state) {
        Mesh mesh = newMesh();
        for (const Rect& piece : pieces) {
            // The coverage describes the whole picture, of which the frame may be just a part.
            const Rect part = overlap(piece, frame_);
            if (isEmpty(part)) continue;
            // Pieces that meet on whole pixels leave no cracks.
            const Rect shown = overlap(rounded(toPixels_ * part), state.scissor);
            if (!isEmpty(shown)) mesh.addQuad(cornersOf(shown));
        }
        batch_.add(state, mesh.triangles());
    }

    Batch& batch_;
    const Coverage& coverage_;
    // The order of these members matters: detail() reads frame_ and toPixels_ to choose mipmap_,
    // and uvLimits_ is computed from mipmap_.
    Rect frame_;
    Transform toPixels_;
    Ink ink_;
    DrawState state_;
    Picture::Mipmap mipmap_;
    Rect uvLimits_;
};

/// The place of a line whose pixels are laid exactly on the target's.
Rect sharpPlace(const Rect& box, Size pixels, Align align) {
    // The share of the spare width that goes to the left. A centred line of 97 pixels in a box
    // from 10 to 110 starts at 10 + 3 * 0.5 = 11.5, rounded to 12, and ends at 109.
    const double share = align == Align::left ? 0 : align == Align::center ? 0.5 : 1;
    const double left = std::round(box.left + (box.width() - pixels.width) * share);
    const double top = std::round(box.center().y - pixels.height / 2);
    return {left, top, left + pixels.width, top + pixels.height};
}

}  // namespace

DrawState Placement::state(Blend blend) const {
    DrawState state{.scissor = scissor, .cutouts = cutouts};
    if (blend != Blend::normal) state.blending = blend == Blend::add ? Blending::add : Blending::multiply;
    return state;
}

bool Placement::shows(const Rect& local) const {
    // The extra pixel leaves room for soft edges and keeps a box without width or height from
    // counting as empty.
    return !isEmpty(overlap(grown(toPixels * local, 1), scissor));
}

void Brush::draw(const Image& image, const Placement& at) {
    const Rect bounds = *image.localBounds();
    // Moved corners may reach outside the bounds, so a warped image skips the test of whether
    // these show.
    const bool isWarped = image.cornerOffsets != std::array<Point, 4>{};
    if (isEmpty(bounds) || isFaint(inkOf(image, bounds, at)) || (!isWarped && !at.shows(bounds))) return;
    const Picture* picture = pictures_.find(image.texture);
    if (!picture) return;

    // The image's frame is measured in the texture's own size, which may differ from the picture's
    // pixels. With a texture 100 wide and a picture of 200 pixels, 10 to 30 becomes 20 to 60.
    const Rect frame =
        image.frame ? mapping(areaOf(image.texture->size), picture->area()) * *image.frame : picture->area();
    if (isEmpty(frame)) return;
    Stamp stamp(image, at, *picture, frame, at.toPixels * mapping(frame, bounds));
    if (!isWarped) return stamp.draw();

    // The corners run clockwise from the top left and take offsets 0, 3, 2 and 1, so offset 1
    // belongs to the bottom left.
    auto corners = cornersOf(bounds);
    // The offsets run the other way round.
    for (size_t i = 0; i < 4; ++i) corners[i] = corners[i] + image.cornerOffsets[(4 - i) % 4];
    stamp.drawSmooth(at.toPixels * corners, frame);
}

void Brush::draw(const Text& text, const Placement& at) {
    const Rect bounds = *text.localBounds();
    if (isFaint(inkOf(text, bounds, at))) return;
    const Size scales = scalesOf(at.toPixels);
    // The larger scale counts, so that text stretched along one axis is still sharp along it.
    const double zoom = std::max(scales.width, scales.height) / pixelsPerUnit_;
    // Another scale, a flip or a quarter turn changes these two entries and rules out laying the
    // text pixel on pixel.
    const bool isPlain =
        std::abs(at.toPixels.a - pixelsPerUnit_) + std::abs(at.toPixels.d - pixelsPerUnit_) < 1e-6;

    for (const Text::Line& line : text.lines()) {
        const Rect box = Transform{.tx = bounds.left, .ty = bounds.top} * line.box;
        if (isEmpty(box) || !at.shows(box)) continue;
        const Picture* picture = texts_.find(text.style(), line, pixelsPerUnit_, zoom);
        if (!picture) continue;

        const Rect area = picture->area();
        Transform toPixels = at.toPixels * mapping(area, box);
        // A line of 200 pixels in a box of 206 is off by 0.03 and keeps its own pixels; in a box
        // of 212 it is off by 0.06 and is stretched.
        if (isPlain && std::abs(toPixels.a - 1) < largestTextMisfit)
            toPixels = mapping(area, sharpPlace(at.toPixels * box, area.size(), text.style().align));
        Stamp(text, at, *picture, area, toPixels).draw();
    }
}

void Brush::draw(const Shape& shape, const Placement& at) {
    const auto bounds = shape.localBounds();
    // The stroke reaches beyond the bounds, so the test allows twice its width on each side.
    if (!bounds || !at.shows(grown(*bounds, 2 * shape.strokeWidth))) return;
    // A line has no inside, and empty bounds would make the fill's mapping divide by zero. Either
    // can still have a stroke.
    if (shape.kind != Shape::Kind::line && !isEmpty(*bounds)) fill(shape, *bounds, at);
    if (shape.strokeWidth > 0) stroke(shape, *bounds, at);
}

void Brush::fill(const Shape& shape, const Rect& bounds, const Placement& at) {
    const Ink ink = inkOf(shape, bounds, at);
    if (isFaint(ink)) return;
    DrawState state = stateOf(shape, at);
    Transform toUv = mapping(bounds, unitSquare) * at.toPixels.inverse();
    if (const auto& tiling = shape.tiling) {
        const Picture* picture = pictures_.find(tiling->texture);
        if (!picture) return;
        // Three repeats with an offset of 0.25 turn 0 to 1 across the shape into 0.25 to 3.25.
        toUv = Transform::of(tiling->offset, 0, tiling->repeats.x, tiling->repeats.y) * toUv;
        // The product gives the picture's pixels per pixel of the target, and its inverse the
        // detail wanted: 400 picture pixels over 200 on the target ask for a half.
        state.texture =
            picture->mipmapFor(1 / meanScaleOf(mapping(unitSquare, picture->area()) * toUv)).texture;
        state.sampling = Sampling::repeating;
        // A repeating texture goes on beyond 0 to 1, so the kernel may sample all that the scissor
        // shows and one repeat more.
        if (state.kernel) state.kernel->limits = grown(toUv * state.scissor, 1);
    }

    Mesh mesh(ink, toUv);
    const Rect box = at.toPixels * bounds;
    const bool isPlainRectangle = shape.kind == Shape::Kind::rectangle && shape.cornerRadius <= 0;
    // Edges on whole pixels are sharp and let neighbours meet without a seam. Thin or turned
    // rectangles take the smooth patch below.
    if (isPlainRectangle && isUpright(at.toPixels) &&
        std::min(box.width(), box.height()) >= thinnestHardRectangle) {
        const Rect shown = overlap(rounded(box), state.scissor);
        if (isEmpty(shown)) return;
        // A tiled picture may have holes, so it must not hide what lies behind it.
        if (replaces(state, ink) && !shape.tiling) {
            state.blending = Blending::none;
            at.batch->cover(shown);
        }
        mesh.addQuad(cornersOf(shown));
    } else if (isPlainRectangle && !shape.tiling) {
        mesh.addPatch(at.toPixels * cornersOf(bounds), unitSquare);
    } else {
        mesh.addFill(outlineOf(shape, bounds, at.toPixels));
    }
    at.batch->add(state, mesh.triangles());
}

void Brush::stroke(const Shape& shape, const Rect& bounds, const Placement& at) {
    const Color color = faded(shape.strokeColor, at.alpha);
    if (color.a < faintestAlpha) return;
    // One mean scale for both axes keeps the stroke equally wide all round.
    const double width = shape.strokeWidth * meanScaleOf(at.toPixels);
    DrawState state = at.state(shape.blend);
    Transform toUv;
    std::optional<Rect> uvLimits;
    if (shape.strokeTexture) {
        const Picture* picture = pictures_.find(shape.strokeTexture);
        if (!picture) return;
        const Size pixels = picture->area().size();
        const Picture::Mipmap mipmap = picture->mipmapFor(width / pixels.height);
        state.texture = mipmap.texture;
        state.sampling = Sampling::repeating;
        // Keeps the picture's proportions. One of 64 by 16 pixels on a stroke 8 wide is halved, so
        // it repeats every 32 pixels: 16 / 8 / 64 = 1 / 32.
        toUv.a = pixels.height / width / pixels.width;
        // It repeats along the stroke, but must not wrap around across it.
        const double halfTexel = std::min(mipmap.texelSize / pixels.height, 1.0) / 2;
        uvLimits = {0, halfTexel, HUGE_VAL, 1 - halfTexel};
    }
    Mesh mesh({color, color}, toUv, uvLimits);
    mesh.addStroke(outlineOf(shape, bounds, at.toPixels), width, shape.kind != Shape::Kind::line);
    at.batch->add(state, mesh.triangles());
}

void Brush::draw(const Emitter& emitter, const Placement& at) {
    const auto particles = emitter.particles();
    const Picture* picture = particles.empty() ? nullptr : pictures_.find(emitter.texture());
    if (!picture || isEmpty(picture->coverage().bounds)) return;

    // One mipmap for them all keeps them in one draw call.
    const double largest = std::ranges::max(particles, {}, &Emitter::Particle::size).size;
    const Picture::Mipmap mipmap =
        picture->mipmapFor(largest * meanScaleOf(at.toPixels) / picture->area().width());
    DrawState state = at.state(emitter.parameters.blend);
    state.texture = mipmap.texture;
    const auto corners =
        cornersOf(overlap(grown(picture->coverage().bounds, mipmap.texelSize - 1), picture->area()));
    // Lays the picture on a unit square around the origin, so that the particle's size scales it
    // and its rotation turns it about the centre.
    const Transform centred = mapping(picture->area(), Rect::anchored({1, 1}, {0.5, 0.5}));

    for (const Emitter::Particle& particle : particles) {
        const Color color = faded(particle.color, at.alpha);
        // A size of zero would leave the transform below without an inverse.
        if (color.a < faintestAlpha || particle.size <= 0) continue;
        const Transform toPixels =
            at.toPixels * Transform::of(particle.position, particle.rotation, particle.size, particle.size) *
            centred;
        Mesh mesh({color, color}, mipmap.toUv * toPixels.inverse());
        mesh.addQuad(toPixels * corners);
        // The state is the same for every particle, so the batch joins them, and it drops those
        // outside the scissor.
        at.batch->add(state, mesh.triangles());
    }
}

}  // namespace ashvolo::render
