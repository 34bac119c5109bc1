/*
 * Makes outlines from shapes and prepares outlines and paths for filling and stroking. The y axis
 * points down, so a positive turn() is clockwise, and the left of a clockwise outline is its
 * outside. That sets the order of calls: dropRepeats() first, since leftOf() divides by the
 * distance between neighbours, then makeClockwise() for anything closed, and only then mitres()
 * and triangulate().
 */
#include "platform/desktop/render/polygon.hpp"

#include <numeric>

#include "platform/desktop/render/areas.hpp"

namespace ashvolo::render {
namespace {

// In units of the step that mitres() would give on a straight line.
constexpr double longestMitre = 3;
constexpr double samePlace = 1e-3;

/// Positive when the way from `a` through `b` to `c` turns clockwise.
double turn(Point a, Point b, Point c) {
    // This is twice the signed area of the triangle. From (0, 0) through (1, 0) to (1, 1), right
    // and then down, it is 1.
    return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}

// Has length 1. For a way to the right it is (0, -1), which points up. The two points must differ.
Point leftOf(Point from, Point to) {
    return Point{to.y - from.y, from.x - to.x} * (1 / distance(from, to));
}

std::vector<Point> roundedOutline(const Rect& bounds, Size radii, double scale) {
    // This many steps for each quarter keep within a tenth of a pixel of the true curve.
    const double fineness = 1.8 * std::sqrt(std::max(radii.width, radii.height) * scale);
    // A radius of 100 pixels gets 18 steps for each quarter.
    const int steps = static_cast<int>(std::clamp(fineness, 2.0, 64.0));
    const auto centres = cornersOf({bounds.left + radii.width, bounds.top + radii.height,
                                    bounds.right - radii.width, bounds.bottom - radii.height});
    std::vector<Point> outline;
    for (int quarter = 0; quarter < 4; ++quarter) {
        for (int step = 0; step <= steps; ++step) {
            // The first quarter turns from 180 to 270 degrees, from the left side to the top, so
            // the centres have to begin at the top left and go on clockwise. On a circle each
            // quarter ends where the next begins, and dropRepeats() removes such doubles.
            const double angle = toRadians(180 + 90 * (quarter + 1.0 * step / steps));
            outline.push_back(centres[quarter] +
                              Point{radii.width * std::cos(angle), radii.height * std::sin(angle)});
        }
    }
    return outline;
}

bool isConvex(const std::vector<Point>& outline) {
    const size_t count = outline.size();
    // The slack lets rounding errors on straight runs pass as convex.
    for (size_t i = 0; i < count; ++i)
        if (turn(outline[i], outline[(i + 1) % count], outline[(i + 2) % count]) < -samePlace) return false;
    return true;
}

}  // namespace

std::vector<Point> outlineOf(const Shape& shape, const Rect& bounds, const Transform& toPixels) {
    std::vector<Point> outline = shape.points;
    const Size half = bounds.size() * 0.5;
    if (shape.kind == Shape::Kind::circle) {
        outline = roundedOutline(bounds, half, meanScaleOf(toPixels));
    } else if (shape.kind == Shape::Kind::rectangle) {
        // Opposite corners may at most meet: bounds of 100 by 20 with a radius of 30 get a radius
        // of 10.
        const double radius = std::min({shape.cornerRadius, half.width, half.height});
        const auto corners = cornersOf(bounds);
        outline = radius > 0 ? roundedOutline(bounds, {radius, radius}, meanScaleOf(toPixels))
                             : std::vector(corners.begin(), corners.end());
    }
    // A mirroring transform reverses the direction of the outline, so callers that need it
    // clockwise must see to that afterwards.
    for (Point& point : outline) point = toPixels * point;
    return outline;
}

void dropRepeats(std::vector<Point>& path, bool isClosed) {
    const auto isSame = [](Point a, Point b) {
        return std::abs(a.x - b.x) + std::abs(a.y - b.y) < samePlace;
    };
    path.erase(std::unique(path.begin(), path.end(), isSame), path.end());
    while (isClosed && path.size() > 1 && isSame(path.front(), path.back())) path.pop_back();
}

void makeClockwise(std::vector<Point>& outline) {
    double area = 0;
    // Sums a fan of triangles around the first point. Where the outline is concave, parts outside
    // it are counted once with each sign and cancel out.
    for (size_t i = 2; i < outline.size(); ++i) area += turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);
}

std::vector<Point> mitres(const std::vector<Point>& path, bool isClosed) {
    const size_t count = path.size();
    std::vector<Point> steps;
    for (size_t i = 0; i < count; ++i) {
        const size_t previous = (i + count - 1) % count, next = (i + 1) % count;
        // The ends of an open path have one edge each, which then serves as both. `next` wraps to
        // 0 at the last point.
        const Point before =
            isClosed || i > 0 ? leftOf(path[previous], path[i]) : leftOf(path[i], path[next]);
        const Point after = isClosed || next > 0 ? leftOf(path[i], path[next]) : before;
        const Point mean = (before + after) * 0.5;
        const double squared = mean.x * mean.x + mean.y * mean.y;
        // Dividing by the squared length makes the step reach one unit from both edges: normals
        // (0, -1) and (1, 0) have the mean (0.5, -0.5), which becomes (1, -1). Below a length of a
        // third the divisor stays at 1/9, so no step is longer than 3, and a path that doubles
        // back gets none.
        steps.push_back(mean * (1 / std::max(squared, 1 / (longestMitre * longestMitre))));
    }
    return steps;
}

std::vector<size_t> triangulate(const std::vector<Point>& outline) {
    std::vector<size_t> left(outline.size()), corners;
    std::iota(left.begin(), left.end(), 0);
    const bool hasDents = !isConvex(outline);
    const auto isEar = [&](Point a, Point b, Point c) {
        return turn(a, b, c) >= 0 && std::ranges::none_of(left, [&](size_t other) {
                   const Point p = outline[other];
                   // Points are compared by place, not index, so that another corner lying exactly
                   // on a tip of the ear does not block it.
                   return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 &&
                          turn(c, a, p) >= 0;
               });
    };

    // Cuts off one ear after another. An outline that crosses itself runs out of ears, and then any corner
    // will do.
    for (size_t at = 0, misses = 0; left.size() >= 3; at = (at + 1) % left.size()) {
        const size_t tip = (at + 1) % left.size();
        const size_t a = left[at], b = left[tip], c = left[(at + 2) % left.size()];
        // Convex outlines skip the search. Otherwise, once every remaining corner has been refused
        // in a row, the next is cut regardless, which guarantees an end. Five convex corners give
        // the triangles 0 1 2, 2 3 4 and 4 0 2.
        if (hasDents && !isEar(outline[a], outline[b], outline[c]) && ++misses <= left.size()) continue;
        corners.insert(corners.end(), {a, b, c});
        left.erase(left.begin() + tip);
        misses = 0;
    }
    return corners;
}

}  // namespace ashvolo::render
