// Turns quads, outlines and strokes into triangles. Edges are made smooth by a fringe, one pixel wide,
// in which the colour fades out. All positions are pixels of the target.
#pragma once

#include "platform/desktop/render/batch.hpp"

namespace ashvolo::render {

/// A colour that may change from one edge of a node to the other.
struct Ink {
    Color top, bottom;
    /// Takes a pixel to where it lies in the node, from 0 to 1 on each axis.
    Transform toShare{};

    bool isOpaque() const { return top.a >= 1 && bottom.a >= 1; }
};

class Mesh {
public:
    /// Texture coordinates follow from positions by `toUv`, and are kept within `uvLimits` if there are any.
    explicit Mesh(const Ink& ink, const Transform& toUv = {}, std::optional<Rect> uvLimits = {})
        : ink_(ink), toUv_(toUv), uvLimits_(uvLimits) {}

    /// With hard edges.
    void addQuad(const std::array<Point, 4>& corners);
    /// With smooth edges. `corners` run clockwise from the top left of `uv`, and need not form a
    /// parallelogram.
    void addPatch(const std::array<Point, 4>& corners, const Rect& uv);
    /// The inside of an outline, which may be concave.
    void addFill(std::vector<Point> outline);
    /// `toUv` is given the distance along the path, and the share of the way across it.
    void addStroke(std::vector<Point> path, double width, bool isClosed);

    std::span<const Vertex> triangles() const { return triangles_; }

private:
    Vertex vertex(Point position, Point uv, double opacity = 1) const;
    /// Joins a grid of vertices that is given row by row.
    void addGrid(const std::vector<Vertex>& grid, size_t columns);

    Ink ink_;
    Transform toUv_;
    std::optional<Rect> uvLimits_;
    std::vector<Vertex> triangles_;
};

}  // namespace ashvolo::render
