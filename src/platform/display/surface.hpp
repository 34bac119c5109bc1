// From SDL's surfaces, in which pictures and text arrive, to plain bitmaps.
#pragma once

#include <SDL_surface.h>

#include <memory>

#include "platform/display/picture_file.hpp"

namespace ashvolo {

// Owns a surface through `Surface`, so that SDL's own free function releases it, pixels and all,
// on each way out of `toBitmap`.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Takes over the surface and frees it. A null one, or one that SDL fails to convert, gives
// nothing.
inline std::optional<Bitmap> toBitmap(Surface surface) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return {};

    Bitmap bitmap{surface->w, surface->h, {}};
    bitmap.rgba.reserve(4UL * bitmap.width * bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows lie `pitch` bytes apart, which may be more than `4 * width`; copying them singly
        // leaves the padding out.
        const auto* row = static_cast<const unsigned char*>(surface->pixels) + y * surface->pitch;
        bitmap.rgba.insert(bitmap.rgba.end(), row, row + 4 * bitmap.width);
    }
    return bitmap;
}

}  // namespace ashvolo
