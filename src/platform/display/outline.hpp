// Tracing the edge of a picture's opaque area.
#pragma once

#include "platform/display/texture.hpp"

namespace ashvolo {

/// The pixel corners, clockwise, at which the edge of the topmost opaque area turns.
std::vector<Point> outlineOf(const Bitmap& bitmap);

/// Leaves out the points of a closed outline that matter by less than `tolerance`.
std::vector<Point> simplifyOutline(std::vector<Point> outline, double tolerance);

}  // namespace ashvolo
