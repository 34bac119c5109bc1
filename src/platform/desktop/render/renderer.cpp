/*
 * Turns the display list into OpenGL calls, one frame at a time. drawFrame drops stale cache
 * entries, has a Recorder fill batches, and submits the snapshots' layers before the batch that
 * samples them. Each batch replaces the contents of one vertex buffer, which the constructor binds
 * along with its attribute layout and which must stay bound.
 */
#include "platform/desktop/render/renderer.hpp"

#include "platform/desktop/render/areas.hpp"
#include "platform/engine.hpp"

namespace ashvolo::render {
namespace {

void configure(const GlSampler& sampler, GLint wrap) {
    // The default filter expects mipmaps, and a texture without them would be incomplete.
    glSamplerParameteri(sampler.id(), GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler.id(), GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler.id(), GL_TEXTURE_WRAP_T, wrap);
}

void setBox(void (*setter)(GLint, GLint, GLsizei, GLsizei), const Rect& box) {
    setter(std::lround(box.left), std::lround(box.top), std::lround(box.width()), std::lround(box.height()));
}

void clear(const Rect& box, Color color) {
    // glClear fills only the scissor box, so that is set first; the constructor enables the test.
    setBox(glScissor, box);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void setBlending(Blending blending) {
    if (blending == Blending::none) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    // Colours are taken as premultiplied. Multiplying a source of 0.25 at alpha 0.5 onto 0.8 gives
    // 0.25 times 0.8 plus 0.8 times 0.5, which is 0.6.
    if (blending == Blending::multiply)
        glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFunc(GL_ONE, blending == Blending::add ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

Renderer::Renderer(Engine& engine)
    : engine_(engine), pictures_(engine), texts_(engine.fonts), programs_(engine) {
    configure(smooth_, GL_CLAMP_TO_EDGE);
    configure(repeating_, GL_REPEAT);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);

    glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
    GLuint attribute = 0;
    for (const size_t offset : {offsetof(Vertex, x), offsetof(Vertex, color)}) {
        glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
        glEnableVertexAttribArray(attribute++);
    }
}

int Renderer::draw(const Target& target, const Node* subject) {
    return drawFrame(subject ? *subject : engine_.root, {target.framebuffer(), areaOf(target.size())});
}

void Renderer::drawToWindow(Size window, const Rect& picture) {
    // A window's framebuffer counts rows from the bottom. In one 600 high, a picture from 20 to
    // 500 lies from 100 to 580.
    const Rect viewport = Transform{.d = -1, .ty = window.height} * picture;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    for (const Rect& bar : around(viewport, areaOf(window)))
        if (!isEmpty(bar)) clear(bar, colors::black);
    drawFrame(engine_.root, {.viewport = viewport, .isBottomUp = true});
}

int Renderer::drawFrame(const Node& node, const Destination& destination) {
    pictures_.releaseUnused();
    texts_.releaseUnused();
    std::erase_if(layers_, [](const auto& layer) { return *layer.first != Life::present; });

    const Rect area = areaOf(destination.viewport.size());
    const Transform stageToPixels = mapping(engine_.screen.actual, area);
    // The recorder applies the node's own transform itself, so this stops at its parent.
    const Transform toPixels =
        node.parent() ? stageToPixels * node.parent()->stageTransform() : stageToPixels;

    // A recording that comes upon new pictures has only found out which to load, and is made again.
    while (true) {
        // Each pass takes a fresh recorder. Layers get their version only once loadNew has found
        // nothing more, so a discarded recording leaves them marked as out of date.
        Recorder recorder(pictures_, texts_, layers_, stageToPixels.d);
        Batch batch(area, engine_.background);
        recorder.record(node, toPixels, batch);
        if (pictures_.loadNew()) continue;

        int drawCalls = 0;
        for (const auto& [layer, version, content] : recorder.layerUpdates()) {
            layer.version = version;
            layer.content = content.bounds();
            // Filtering reads a little beyond the content.
            const Rect cleared = overlap(grown(layer.content, 2), content.area());
            drawCalls += submit(content, {layer.target.framebuffer(), content.area()}, cleared);
        }
        return drawCalls + submit(batch, destination, area);
    }
}

int Renderer::submit(const Batch& batch, const Destination& destination, const Rect& cleared) {
    const Rect& viewport = destination.viewport;
    const bool flips = destination.isBottomUp;
    // Takes a batch's pixels, counted from its top left, to the viewport's. Bottom-up between 100
    // and 580, row 0 goes to 580 and row 480 to 100, and the projection then makes these 1 and -1.
    const Transform toViewport{
        1, 0, 0, flips ? -1.0 : 1.0, viewport.left, flips ? viewport.bottom : viewport.top};
    const Transform projection = mapping(viewport, {-1, -1, 1, 1}) * toViewport;

    glBindFramebuffer(GL_FRAMEBUFFER, destination.framebuffer);
    setBox(glViewport, viewport);
    // Without a background, what the framebuffer held stays.
    if (batch.background()) clear(toViewport * cleared, *batch.background());
    glBufferData(GL_ARRAY_BUFFER, batch.vertices().size_bytes(), batch.vertices().data(), GL_STREAM_DRAW);

    for (const Batch::Call& call : batch.calls()) {
        if (!programs_.use(call, projection)) continue;
        bindTextures(call.state);
        setBlending(call.state.blending);
        setBox(glScissor, toViewport * call.state.scissor);
        glDrawArrays(GL_TRIANGLES, call.first, call.count);
    }
    return static_cast<int>(batch.calls().size());
}

void Renderer::bindTextures(const DrawState& state) const {
    const auto bind = [](GLuint unit, GLuint texture, const GlSampler& sampler) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, texture);
        glBindSampler(unit, sampler.id());
    };
    if (state.cutouts) {
        // Cutout number i, counted from 0, takes unit i + 1. A clip's cutout, which sets no mask,
        // still uses up its unit, which keeps the numbers in step with the list.
        GLuint unit = 1;
        for (const Cutout& cutout : *state.cutouts) bind(unit++, cutout.mask, smooth_);
    }
    // Coming last, this leaves unit 0 active.
    bind(0, state.texture, state.sampling == Sampling::repeating ? repeating_ : smooth_);
}

}  // namespace ashvolo::render
