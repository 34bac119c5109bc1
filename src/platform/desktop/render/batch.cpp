/*
 * Joins the triangles of successive add calls into one draw call while their state stays the same,
 * and forgets them all when cover reports that the whole target is about to be hidden.
 */
#include "platform/desktop/render/batch.hpp"

#include "platform/desktop/render/areas.hpp"

namespace ashvolo::render {

void Batch::add(const DrawState& state, std::span<const Vertex> triangles) {
    if (triangles.empty()) return;
    const Vertex& first = triangles.front();
    Rect box{first.x, first.y, first.x, first.y};
    std::optional color = first.color;
    for (const Vertex& vertex : triangles) {
        box = box.united({vertex.x, vertex.y, vertex.x, vertex.y});
        if (vertex.color != first.color) color.reset();
    }
    // Half a pixel out and then rounded gives the whole pixels touched: 2.3 to 5.2 becomes 2 to 6.
    box = overlap(rounded(grown(box, 0.5)), state.scissor);
    if (isEmpty(box)) return;
    bounds_ = bounds_.value_or(box).united(box);

    if (calls_.empty() || calls_.back().state != state)
        calls_.push_back({state, static_cast<int>(vertices_.size()), 0, color});
    Call& call = calls_.back();
    call.count += static_cast<int>(triangles.size());
    // Once reset it stays empty, whatever colours follow.
    if (call.color != color) call.color.reset();
    vertices_.insert(vertices_.end(), triangles.begin(), triangles.end());
}

void Batch::cover(const Rect& covered) {
    if (overlap(rounded(covered), area_) != area_) return;
    background_.reset();
    vertices_.clear();
    calls_.clear();
}

}  // namespace ashvolo::render
