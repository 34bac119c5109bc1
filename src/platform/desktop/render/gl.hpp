// Owners of OpenGL objects. Their context must be current when they are made, used and destroyed.
#pragma once

#include <GLES3/gl3.h>

#include <utility>

#include "platform/display/texture.hpp"

namespace ashvolo::render {

template <void (*generate)(GLsizei, GLuint*), void (*release)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { generate(1, &id_); }
    GlObject(GlObject&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    ~GlObject() { release(1, &id_); }

    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;

class GlTexture : public GlObject<glGenTextures, glDeleteTextures> {
public:
    /// Without `rgba` its pixels are undefined.
    GlTexture(int width, int height, const unsigned char* rgba = nullptr);
    explicit GlTexture(const Bitmap& bitmap) : GlTexture(bitmap.width, bitmap.height, bitmap.rgba.data()) {}

    Bitmap read() const;

    int width, height;
};

/// A texture that can be drawn into, top row first like any picture.
class Target {
public:
    explicit Target(Size pixels);

    Size size() const { return {texture_.width, texture_.height}; }
    GLuint texture() const { return texture_.id(); }
    GLuint framebuffer() const { return framebuffer_.id(); }
    /// What it holds, as an opaque picture.
    Bitmap read() const;

private:
    GlTexture texture_;
    GlFramebuffer framebuffer_;
};

}  // namespace ashvolo::render
