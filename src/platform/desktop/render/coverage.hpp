// Where a picture has something to show, and where it hides what lies behind it. Drawing in software
// is paid for by the pixel, so empty parts are left out and solid parts are not blended.
#pragma once

#include <vector>

#include "platform/display/texture.hpp"

namespace ashvolo::render {

/// All in the picture's pixels. Each area allows for the reach of bilinear filtering.
struct Coverage {
    /// What a picture's outermost pixels do when it is used as a mask.
    enum class Rim { hides, shows, mixed };

    Rect bounds{};  ///< Around all that is not transparent.
    /// Together they hold all that is not transparent, and no two overlap.
    std::vector<Rect> solid{}, blended{};
    Rim rim = Rim::mixed;
};

/// `bitmap` is premultiplied.
Coverage coverageOf(const Bitmap& bitmap);

}  // namespace ashvolo::render
