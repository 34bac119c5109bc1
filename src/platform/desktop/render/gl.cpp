#include "platform/desktop/render/gl.hpp"

namespace ashvolo::render {

GlTexture::GlTexture(int width, int height, const unsigned char* rgba) : width(width), height(height) {
    glBindTexture(GL_TEXTURE_2D, id());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

Target::Target(Size pixels) : texture_(static_cast<int>(pixels.width), static_cast<int>(pixels.height)) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture(), 0);
}

Bitmap Target::read() const {
    Bitmap bitmap{texture_.width, texture_.height, {}};
    bitmap.rgba.resize(4UL * bitmap.width * bitmap.height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
    for (size_t alpha = 3; alpha < bitmap.rgba.size(); alpha += 4) bitmap.rgba[alpha] = 255;
    return bitmap;
}

}  // namespace ashvolo::render
