// A picture or a line of text, ready to be drawn.
#pragma once

#include "platform/desktop/render/coverage.hpp"
#include "platform/desktop/render/gl.hpp"

namespace ashvolo::render {

/// All of the work that needs no OpenGL, so that any thread can do it.
struct PreparedPicture {
    explicit PreparedPicture(Bitmap bitmap);

    Bitmap premultiplied;
    Coverage coverage;
};

/// Each mipmap is a texture of its own and is chosen once for a whole quad, which spares a software
/// renderer working that out for every pixel. Few pictures are drawn small, so mipmaps are made on demand.
class Picture {
public:
    struct Mipmap {
        GLuint texture = 0;
        double texelSize = 1;  ///< In the picture's pixels.
        Transform toUv{};      ///< From the picture's pixels.
    };

    explicit Picture(PreparedPicture prepared);

    /// In pixels.
    Rect area() const;
    const Coverage& coverage() const { return coverage_; }
    /// The one to use when each pixel of the picture is drawn `scale` pixels wide.
    Mipmap mipmapFor(double scale) const;

private:
    /// Each is half the size of the one before.
    mutable std::vector<GlTexture> mipmaps_;
    Coverage coverage_;
};

}  // namespace ashvolo::render
