/*
 * Renders an engine's scene into a target of the device's size, through a hidden context of its
 * own, and writes bitmaps to image files. Several contexts may exist side by side, so drawing,
 * capturing and destruction each make their own current before they touch OpenGL.
 */
#include "platform/desktop/offscreen.hpp"

#include <SDL_image.h>

#include "platform/desktop/gl_context.hpp"
#include "platform/desktop/render/renderer.hpp"
#include "platform/display/surface.hpp"
#include "platform/engine.hpp"

namespace ashvolo {
namespace {

constexpr int jpegQuality = 90;

/// Shares the bitmap's pixels, which SDL only reads.
Surface viewOf(const Bitmap& bitmap) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<unsigned char*>(bitmap.rgba.data()),
                                                      bitmap.width, bitmap.height, 32, 4 * bitmap.width,
                                                      SDL_PIXELFORMAT_RGBA32));
}

}  // namespace

struct Offscreen::State {
    explicit State(Engine& engine) : renderer(engine), target(engine.device.screenPixels) {}

    // Declared first, so that it is current while the renderer and the target are built and is
    // destroyed after them.
    GlContext context;
    render::Renderer renderer;
    render::Target target;
};

Offscreen::Offscreen(Engine& engine) : state_(std::make_unique<State>(engine)) {}

Offscreen::~Offscreen() {
    // The members are destroyed after this body, and what they free must belong to this context,
    // not to another's.
    state_->context.makeCurrent();
}

int Offscreen::draw() {
    state_->context.makeCurrent();
    const int drawCalls = state_->renderer.draw(state_->target);
    glFinish();
    return drawCalls;
}

Bitmap Offscreen::capture(const Node* subject) {
    state_->context.makeCurrent();
    state_->renderer.draw(state_->target, subject);
    return state_->target.read();
}

bool savePng(const Bitmap& bitmap, const std::string& path) {
    const Surface surface = viewOf(bitmap);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

bool saveJpeg(const Bitmap& bitmap, const std::string& path) {
    const Surface surface = viewOf(bitmap);
    return surface && IMG_SaveJPG(surface.get(), path.c_str(), jpegQuality) == 0;
}

}  // namespace ashvolo
