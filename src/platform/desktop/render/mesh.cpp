/*
 * Builds one growing list of triangles whose vertices carry position, texture coordinates and
 * premultiplied colour. Patches and strokes are grids: railsAcross() chooses where the lines run
 * and how much colour is left on them, vertex() makes the corners and addGrid() joins them. A fill
 * triangulates its outline and adds the fringe as a grid two vertices wide.
 */
#include "platform/desktop/render/mesh.hpp"

#include "platform/desktop/render/areas.hpp"
#include "platform/desktop/render/polygon.hpp"

namespace ashvolo::render {
namespace {

// In pixels to either side of the true edge.
constexpr double halfFringe = 0.5;
/// A patch that is no parallelogram bends in this many steps each way.
constexpr int warpSteps = 8;

/// A line of a grid, and how much of the colour is left on it.
struct Rail {
    double at, opacity;
};

/// Across a patch that is `length` pixels long, as shares of that.
std::vector<Rail> railsAcross(double length, int steps) {
    // The lower bound keeps a length of zero from dividing by zero. With a length of 10 and one
    // step the fringe is 0.05, and the rails lie at -0.05, 0.05, 0.95 and 1.05 with opacities 0,
    // 1, 1 and 0.
    const double fringe = halfFringe / std::max(length, 1e-3);
    // Here the two fringes would meet or cross, so a single ridge replaces them. It reaches one
    // pixel to each side of the middle and peaks at `length`, so a line half a pixel wide keeps
    // half a pixel's worth of colour.
    if (length <= 1) return {{0.5 - 2 * fringe, 0}, {0.5, length}, {0.5 + 2 * fringe, 0}};
    std::vector<Rail> rails{{-fringe, 0}};
    for (int step = 0; step <= steps; ++step)
        rails.push_back({std::lerp(fringe, 1 - fringe, 1.0 * step / steps), 1});
    rails.push_back({1 + fringe, 0});
    return rails;
}

Point between(Point from, Point to, double share) {
    return from + (to - from) * share;
}

}  // namespace

Vertex Mesh::vertex(Point position, Point uv, double opacity) const {
    if (uvLimits_) {
        // In this order the right and bottom limits win if the limits are crossed, a case in which
        // std::clamp would be undefined.
        uv.x = std::min(std::max(uv.x, uvLimits_->left), uvLimits_->right);
        uv.y = std::min(std::max(uv.y, uvLimits_->top), uvLimits_->bottom);
    }
    const double down = ink_.top == ink_.bottom ? 0 : (ink_.toShare * position).y;
    const auto mix = [&](double Color::*channel) {
        // Fringe vertices can lie outside the node, where the blend overshoots: from 1 to 0 at a
        // share of 1.05 it gives -0.05.
        return std::clamp(std::lerp(ink_.top.*channel, ink_.bottom.*channel, down), 0.0, 1.0);
    };
    const double alpha = mix(&Color::a) * opacity;
    const auto single = [](double value) { return static_cast<float>(value); };
    return {single(position.x),
            single(position.y),
            single(uv.x),
            single(uv.y),
            {single(mix(&Color::r) * alpha), single(mix(&Color::g) * alpha), single(mix(&Color::b) * alpha),
             single(alpha)}};
}

void Mesh::addGrid(const std::vector<Vertex>& grid, size_t columns) {
    // `i` is the top left corner of a cell, and the last vertex of a row starts none. With 4
    // columns and 12 vertices the cells start at 0 to 2 and 4 to 6.
    for (size_t i = 0; i + columns + 1 < grid.size(); ++i) {
        if ((i + 1) % columns == 0) continue;
        for (const size_t corner : {i, i + 1, i + columns + 1, i, i + columns + 1, i + columns})
            triangles_.push_back(grid[corner]);
    }
}

void Mesh::addQuad(const std::array<Point, 4>& corners) {
    std::array<Vertex, 4> vertices;
    std::ranges::transform(corners, vertices.begin(),
                           [this](Point corner) { return vertex(corner, toUv_ * corner); });
    for (const int corner : {0, 1, 2, 0, 2, 3}) triangles_.push_back(vertices[corner]);
}

void Mesh::addPatch(const std::array<Point, 4>& corners, const Rect& uv) {
    const auto& [topLeft, topRight, bottomRight, bottomLeft] = corners;
    // The diagonals of a parallelogram share their middle. The sums are twice those middles, so a
    // patch counts as bent once they are more than a quarter of a pixel apart.
    const int steps = distance(topLeft + bottomRight, topRight + bottomLeft) > halfFringe ? warpSteps : 1;
    // Lengths are taken between the middles of opposite sides, so in a bent patch the fringe is
    // one pixel wide only on average.
    const auto columns = railsAcross(distance(topLeft + bottomLeft, topRight + bottomRight) / 2, steps);
    const auto rows = railsAcross(distance(topLeft + topRight, bottomLeft + bottomRight) / 2, steps);
    const Transform shareToUv = mapping(unitSquare, uv);

    std::vector<Vertex> grid;
    for (const Rail& row : rows) {
        const Point left = between(topLeft, bottomLeft, row.at),
                    right = between(topRight, bottomRight, row.at);
        for (const Rail& column : columns) {
            grid.push_back(vertex(between(left, right, column.at), shareToUv * Point{column.at, row.at},
                                  row.opacity * column.opacity));
        }
    }
    addGrid(grid, columns.size());
}

void Mesh::addFill(std::vector<Point> outline) {
    dropRepeats(outline, true);
    if (outline.size() < 3) return;
    makeClockwise(outline);
    const std::vector<Point> outwards = mitres(outline, true);

    // The inner and the outer edge of the fringe, in turn.
    std::vector<Vertex> fringe;
    // One round more than there are corners, so that the first comes again and closes the ring.
    for (size_t i = 0; i <= outline.size(); ++i) {
        const size_t corner = i % outline.size();
        for (const Rail rail : {Rail{-halfFringe, 1}, Rail{halfFringe, 0}}) {
            const Point position = outline[corner] + outwards[corner] * rail.at;
            fringe.push_back(vertex(position, toUv_ * position, rail.opacity));
        }
    }
    // Inner vertices have the even indices, so corner 3 is vertex 6. The triangles end at the
    // inner edge, where the fringe takes over without overlapping them.
    for (const size_t corner : triangulate(outline)) triangles_.push_back(fringe[2 * corner]);
    addGrid(fringe, 2);
}

void Mesh::addStroke(std::vector<Point> path, double width, bool isClosed) {
    dropRepeats(path, isClosed);
    if (path.size() < 2) return;
    if (isClosed) makeClockwise(path);
    const std::vector<Point> outwards = mitres(path, isClosed);
    const auto rails = railsAcross(width, 1);

    std::vector<Vertex> grid;
    double along = 0;
    for (size_t i = 0; i < path.size() + (isClosed ? 1 : 0); ++i) {
        const size_t corner = i % path.size();
        // On the closing round of a closed path `corner` is 0 again, but `along` goes on to the
        // full length, so that the texture does not run backwards over the last edge.
        if (i > 0) along += distance(path[i - 1], path[corner]);
        for (const Rail& rail : rails) {
            const Point uv = toUv_ * Point{along, rail.at};
            // Share 0 lies to the left of the path. At a width of 4 the rails are offset by 2.5,
            // 1.5, -1.5 and -2.5 pixels.
            grid.push_back(
                vertex(path[corner] + outwards[corner] * (width * (0.5 - rail.at)), uv, rail.opacity));
        }
    }
    addGrid(grid, rails.size());
}

}  // namespace ashvolo::render
