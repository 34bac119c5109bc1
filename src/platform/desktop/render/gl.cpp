/*
 * Uploads pictures to textures, reads them back and sets textures up to be drawn into. Reading and
 * drawing both reach a texture through a framebuffer, and the bindings changed on the way are not
 * put back.
 */
#include "platform/desktop/render/gl.hpp"

namespace ashvolo::render {
namespace {

void attach(const GlFramebuffer& framebuffer, const GlTexture& texture) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), 0);
}

}  // namespace

GlTexture::GlTexture(int width, int height, const unsigned char* rgba) : width(width), height(height) {
    glBindTexture(GL_TEXTURE_2D, id());
    // The default filter expects a full set of mipmap levels, and a texture without them would
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

Bitmap GlTexture::read() const {
    // Deleted on return while still bound, which makes OpenGL fall back to framebuffer 0, so the
    // caller must bind its target again before drawing.
    const GlFramebuffer framebuffer;
    attach(framebuffer, *this);
    Bitmap bitmap{width, height, std::vector<unsigned char>(4UL * width * height)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
    return bitmap;
}

Target::Target(Size pixels) : texture_(static_cast<int>(pixels.width), static_cast<int>(pixels.height)) {
    attach(framebuffer_, texture_);
}

Bitmap Target::read() const {
    Bitmap bitmap = texture_.read();
    for (size_t alpha = 3; alpha < bitmap.rgba.size(); alpha += 4) bitmap.rgba[alpha] = 255;
    return bitmap;
}

}  // namespace ashvolo::render
