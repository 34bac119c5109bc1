// The arithmetic of rectangles and transforms that the renderer shares.
#pragma once

#include <array>

#include "platform/geometry.hpp"

namespace ashvolo::render {

inline constexpr Rect unitSquare{0, 0, 1, 1};

constexpr Rect areaOf(Size size) {
    return {0, 0, size.width, size.height};
}

constexpr bool isEmpty(const Rect& rect) {
    return !(rect.left < rect.right && rect.top < rect.bottom);
}

constexpr Rect overlap(const Rect& a, const Rect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

constexpr Rect grown(const Rect& rect, double margin) {
    return {rect.left - margin, rect.top - margin, rect.right + margin, rect.bottom + margin};
}

inline Rect rounded(const Rect& rect) {
    // Two pieces that meet on half a pixel must round the same way, whatever error each edge carries.
    const auto snap = [](double edge) { return std::floor(edge + 0.5 + 1e-6); };
    return {snap(rect.left), snap(rect.top), snap(rect.right), snap(rect.bottom)};
}

/// Clockwise from the top left.
constexpr std::array<Point, 4> cornersOf(const Rect& rect) {
    return {
        {{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}}};
}

/// What is left of `whole` above, below and beside a `hole` that lies within it. Some may be empty.
constexpr std::array<Rect, 4> around(const Rect& hole, const Rect& whole) {
    return {{{whole.left, whole.top, whole.right, hole.top},
             {whole.left, hole.bottom, whole.right, whole.bottom},
             {whole.left, hole.top, hole.left, hole.bottom},
             {hole.right, hole.top, whole.right, hole.bottom}}};
}

/// The transform that lays `from` on `to`.
constexpr Transform mapping(const Rect& from, const Rect& to) {
    const double xScale = to.width() / from.width(), yScale = to.height() / from.height();
    return {xScale, 0, 0, yScale, to.left - from.left * xScale, to.top - from.top * yScale};
}

/// How long a unit along each axis becomes.
inline Size scalesOf(const Transform& transform) {
    return {std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d)};
}

inline double meanScaleOf(const Transform& transform) {
    return std::sqrt(std::abs(transform.determinant()));
}

/// It may scale and flip, but neither turns nor shears.
inline bool isUpright(const Transform& transform) {
    return std::abs(transform.b) + std::abs(transform.c) < 1e-6 * meanScaleOf(transform);
}

}  // namespace ashvolo::render
