/*
 * Handles each axis alone, as a one-dimensional span, and applies both results to the node.
 * placeItem first sets the position, from fixed coordinates or from the item's range, then adds
 * the offset, and last pulls the node onto the screen if asked. styleItem is meant to run after
 * it, and its custom coordinates override all of that, the pull onto the screen included.
 */
#include "lib_ads/house_ads/item_placing.hpp"

namespace ashvolo::house_ads {
namespace {

struct Span {
    double start, end;

    double length() const { return end - start; }
};

Span across(const Rect& rect) {
    return {rect.left, rect.right};
}

Span down(const Rect& rect) {
    return {rect.top, rect.bottom};
}

/// How far something that covers `covered` must move to be aligned in `range`.
double shiftToAlign(Span covered, Span range, double align, bool inSpace) {
    // Take a range from 0 to 100, something covering 20 to 50, and an align of 1. In space it
    // moves by 50 and ends flush at 70 to 100; otherwise it moves by 65, which puts its middle on
    // 100. Something longer than the range starts at the range's start.
    if (inSpace)
        return range.start + std::max(0.0, range.length() - covered.length()) * align - covered.start;
    return range.start + range.length() * align - (covered.start + covered.end) / 2;
}

// The start edge is looked at first. On a screen from -160 to 160, a span from 150 to 190 moves by
// -30, one from -200 to -180 by 40, and one that fits by 0.
double shiftInto(Span covered, Span screen) {
    if (covered.start < screen.start) return screen.start - covered.start;
    return std::min(0.0, screen.end - covered.end);
}

struct Pinned {
    double position, anchor;
};

/// An item that is pinned to no edge stands on the screen's centre line, whatever its block.
Pinned pin(const AxisPlacing& placing, Span range) {
    // The default anchor matches the edge, so the item lies inside its range and touches the edge.
    if (placing.pin == AxisPlacing::Pin::start) return {range.start, placing.anchor.value_or(0)};
    if (placing.pin == AxisPlacing::Pin::end) return {range.end, placing.anchor.value_or(1)};
    return {0, placing.anchor.value_or(0.5)};
}

void placeRelative(Node& node, const TemplateItem& item) {
    // Groups, and items with block_align, are aligned by the area they cover; other items are
    // pinned by their anchor.
    if (node.asGroup() || item.block_align) {
        const Rect covered = node.localTransform() * node.localBounds().value_or(Rect{});
        // Added to the position, not assigned, because the covered area was measured with the node
        // where it now stands.
        node.x +=
            shiftToAlign(across(covered), across(item.range), item.horizontal.align, item.alignsInSpace);
        node.y += shiftToAlign(down(covered), down(item.range), item.vertical.align, item.alignsInSpace);
        return;
    }
    const Pinned x = pin(item.horizontal, across(item.range)), y = pin(item.vertical, down(item.range));
    node.anchor = {x.anchor, y.anchor};
    node.moveTo({x.position, y.position});
}

}  // namespace

void placeItem(Node& node, const TemplateItem& item, const Node& view, const Rect& screen) {
    if (item.position == TemplateItem::Position::fixed) {
        node.anchor = {item.horizontal.anchor.value_or(0.5), item.vertical.anchor.value_or(0.5)};
        node.moveTo({item.horizontal.at, item.vertical.at});
    } else if (item.position == TemplateItem::Position::relative) {
        placeRelative(node, item);
    }
    // Applies to an unknown position too, which otherwise leaves the node where it was.
    node.x += item.horizontal.offset;
    node.y += item.vertical.offset;

    if (item.fix_coords) {
        // The node may lie in nested groups, so its bounds on the stage are brought back into the
        // view's coordinates, in which `screen` is given.
        const Rect covered = view.stageTransform().inverse() * node.bounds();
        node.x += shiftInto(across(covered), across(screen));
        node.y += shiftInto(down(covered), down(screen));
    }
}

void styleItem(Node& node, const TemplateItem& item) {
    const CustomParams& custom = item.custom_params;
    if (auto* filled = dynamic_cast<Drawable*>(&node)) {
        // Parameters are set only once the effect has been accepted.
        if (item.effect && filled->setEffect(item.effect->name))
            for (const auto& [name, value] : item.effect->params) filled->effect->set(name, value);
        filled->color = custom.color.value_or(filled->color);
    }

    node.moveTo({custom.x.value_or(node.x), custom.y.value_or(node.y)});
    node.anchor = {custom.anchorX.value_or(node.anchor.x), custom.anchorY.value_or(node.anchor.y)};
    node.resize({custom.width.value_or(node.width()), custom.height.value_or(node.height())});
    node.xScale = custom.xScale.value_or(node.xScale);
    node.yScale = custom.yScale.value_or(node.yScale);
    node.rotation = custom.rotation.value_or(node.rotation);
    // Custom alpha is already kept from being negative when read, so this completes the range from
    // 0 to 1.
    node.alpha = std::min(custom.alpha.value_or(node.alpha), 1.0);
    node.isVisible = custom.isVisible.value_or(node.isVisible);
    node.isHitTestable = custom.isHitTestable.value_or(node.isHitTestable);
}

}  // namespace ashvolo::house_ads
