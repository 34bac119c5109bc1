/*
 * Turns the opaque part of a bitmap into a polygon. outlineOf() finds a first opaque pixel and
 * walks around its area, noting the corners; simplifyOutline() closes that loop and thins it by
 * recursive splitting. Holes and further areas are not traced.
 */
#include "platform/display/outline.hpp"

#include <span>

namespace ashvolo {
namespace {

double distanceToSegment(Point point, Point from, Point to) {
    const Point along = to - from, offset = point - from;
    const double squared = along.x * along.x + along.y * along.y;
    // Zero length is an ordinary case: a closed outline starts and ends at one point.
    const double share = squared > 0 ? (offset.x * along.x + offset.y * along.y) / squared : 0;
    return distance(point, from + along * std::clamp(share, 0.0, 1.0));
}

/// Ramer, Douglas and Peucker. Adds what is kept of the path, except for its last point.
void simplify(std::span<const Point> path, double tolerance, std::vector<Point>& kept) {
    const auto deviation = [&](Point point) { return distanceToSegment(point, path.front(), path.back()); };
    const size_t farthest = std::ranges::max_element(path, {}, deviation) - path.begin();
    // The lower limit ends the recursion even at tolerance 0: a point farther off than that is
    // neither end, so both halves are shorter.
    if (deviation(path[farthest]) <= std::max(tolerance, 1e-9)) return kept.push_back(path.front());
    simplify(path.first(farthest + 1), tolerance, kept);
    simplify(path.subspan(farthest), tolerance, kept);
}

}  // namespace

std::vector<Point> outlineOf(const Bitmap& bitmap) {
    const auto isOpaque = [&](Point spot) {
        // Rounds down, since a cast alone would take -0.5 for column 0.
        const auto x = static_cast<int>(std::floor(spot.x)), y = static_cast<int>(std::floor(spot.y));
        return x >= 0 && y >= 0 && x < bitmap.width && y < bitmap.height &&
               bitmap.rgba[4 * (y * bitmap.width + x) + 3] >= 128;
    };

    std::optional<Point> start;
    // Row by row, so nothing opaque lies above or to the left of this pixel, and its upper left
    // corner is a true corner.
    for (int i = 0; i < bitmap.width * bitmap.height && !start; ++i)
        if (const Point pixel{i % bitmap.width, i / bitmap.width}; isOpaque(pixel)) start = pixel;
    if (!start) return {};

    // Walk along the pixel edges, keeping the opaque area on the right hand.
    std::vector<Point> outline{*start};
    Point heading{1, 0};
    for (Point at = *start + heading; at != *start; at = at + heading) {
        const Point right{-heading.y, heading.x};
        // Asked first, so pixels that touch only at a corner stay apart. A lone pixel at (2, 3)
        // gives (2, 3), (3, 3), (3, 4), (2, 4).
        if (!isOpaque(at + (heading + right) * 0.5))
            heading = right;
        else if (isOpaque(at + (heading - right) * 0.5))
            heading = right * -1;
        else
            continue;
        outline.push_back(at);
    }
    return outline;
}

std::vector<Point> simplifyOutline(std::vector<Point> outline, double tolerance) {
    if (outline.empty()) return {};
    // Brings in the closing edge; simplify() leaves out the last point, so the start is not
    // repeated.
    outline.push_back(outline.front());
    std::vector<Point> kept;
    simplify(outline, tolerance, kept);
    return kept;
}

}  // namespace ashvolo
