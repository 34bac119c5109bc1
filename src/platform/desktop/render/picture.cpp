/*
 * Premultiplies a bitmap and measures its coverage without OpenGL, then uploads it and serves
 * smaller versions for drawing. mipmapFor() walks down from full size and makes a level that does
 * not exist yet by reading the finer one back from its texture. Though const, it therefore needs
 * the current context and may change the framebuffer and texture bindings.
 */
#include "platform/desktop/render/picture.hpp"

#include <cstdint>
#include <cstring>

#include "platform/desktop/render/areas.hpp"

namespace ashvolo::render {
namespace {

/// Bilinear filtering begins to shimmer when a texel is drawn smaller than this.
constexpr double smallestScale = 0.55;
constexpr int smallestMipmap = 8;

void premultiply(Bitmap& bitmap) {
    unsigned char* const end = bitmap.rgba.data() + bitmap.rgba.size();
    for (unsigned char* pixel = bitmap.rgba.data(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest: 101 at an alpha of 128 becomes 51, where plain
        // division would give 50.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
}

/// An odd last row or column is taken twice.
Bitmap halved(const Bitmap& bitmap) {
    Bitmap half{(bitmap.width + 1) / 2, (bitmap.height + 1) / 2, {}};
    half.rgba.resize(4UL * half.width * half.height);
    unsigned char* out = half.rgba.data();
    const long pitch = 4L * bitmap.width;
    for (int y = 0; y < bitmap.height; y += 2) {
        const unsigned char* upper = bitmap.rgba.data() + y * pitch;
        const unsigned char* lower = y + 1 < bitmap.height ? upper + pitch : upper;
        for (long x = 0; x < pitch; x += 8, out += 4) {
            const long next = x + 4 < pitch ? x + 4 : x;
            // Two channels are summed at a time, each with room to carry.
            constexpr std::uint32_t everyOther = 0x00ff00ff, rounding = 0x00020002;
            // Four bytes and the rounding add up to 1022 at most, which fits the 16 bits each
            // channel has here. The shift by two pushes bits of the upper channel into the lower
            // one's space, and the mask clears them. Values of 10, 20, 30 and 42 give 104 / 4 =
            // 26.
            std::uint32_t even = rounding, odd = rounding, pixel;
            for (const unsigned char* source : {upper + x, upper + next, lower + x, lower + next}) {
                std::memcpy(&pixel, source, 4);
                even += pixel & everyOther;
                odd += pixel >> 8 & everyOther;
            }
            pixel = (even >> 2 & everyOther) | (odd >> 2 & everyOther) << 8;
            std::memcpy(out, &pixel, 4);
        }
    }
    return half;
}

}  // namespace

PreparedPicture::PreparedPicture(Bitmap bitmap) : premultiplied(std::move(bitmap)) {
    // Must come first, as coverageOf() expects premultiplied pixels.
    premultiply(premultiplied);
    coverage = coverageOf(premultiplied);
}

Picture::Picture(PreparedPicture prepared) : coverage_(std::move(prepared.coverage)) {
    mipmaps_.emplace_back(prepared.premultiplied);
}

Rect Picture::area() const {
    return areaOf({mipmaps_.front().width, mipmaps_.front().height});
}

Picture::Mipmap Picture::mipmapFor(double scale) const {
    size_t level = 0;
    double texelSize = 1;
    // At a scale of 0.2 the texels are drawn 0.2, 0.4 and then 0.8 pixels wide, so level 2 is
    // taken, with a texel size of 4.
    for (; scale * texelSize < smallestScale; ++level, texelSize *= 2) {
        const GlTexture& finer = mipmaps_[level];
        if (std::max(finer.width, finer.height) <= smallestMipmap) break;
        // Growing the vector may move its textures, so `finer` must not be used after this.
        if (level + 1 == mipmaps_.size()) mipmaps_.emplace_back(halved(finer.read()));
    }
    const GlTexture& texture = mipmaps_[level];
    // The area is that of the level's own texels, which can exceed the picture: one 5 pixels wide
    // is halved to 3 texels that span 6, and mapping 5 to the full width would stretch it.
    return {texture.id(), texelSize,
            mapping(areaOf(Size{texture.width, texture.height} * texelSize), unitSquare)};
}

}  // namespace ashvolo::render
