// The geometry of outlines and paths.
#pragma once

#include <vector>

#include "platform/display/drawable.hpp"

namespace ashvolo::render {

/// The edge of a shape in pixels, with curves as fine as their size there needs.
std::vector<Point> outlineOf(const Shape& shape, const Rect& bounds, const Transform& toPixels);

/// Removes the points that lie on the one before.
void dropRepeats(std::vector<Point>& path, bool isClosed);
void makeClockwise(std::vector<Point>& outline);
/// For each point, the step that moves both of its edges one unit to their left: outwards, when the
/// path runs clockwise. It is cut short at very sharp corners.
std::vector<Point> mitres(const std::vector<Point>& path, bool isClosed);
/// The corners of the triangles that fill a clockwise outline, as indices.
std::vector<size_t> triangulate(const std::vector<Point>& outline);

}  // namespace ashvolo::render
