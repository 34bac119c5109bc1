/*
 * Carries a node through its life and gives it its place on the stage, tweens, touch focus and
 * body. The state in life_ goes from present to removed to freed, and outlives the node for
 * whoever shares it. remove() retires the whole subtree first and then passes ownership to the
 * engine, so the memory outlasts the callback that is running.
 */
#include "platform/display/node.hpp"

#include <utility>

#include "platform/engine.hpp"

namespace ashvolo {
namespace {

/// What a tween can change, in one row of numbers.
using Properties = std::array<double, 8>;

}  // namespace

Node::Node(Engine& engine) : Owner(engine), life_(std::make_shared<Life>(Life::present)) {
    ++engine.counts_.nodes;
}

Node::~Node() {
    // retireTree() has already counted a removed node out, so each node is subtracted once.
    if (!isRemoved()) --engine.counts_.nodes;
    *life_ = Life::freed;
    // Left to the destruction of members, the body would outlive the signals declared after it.
    removeBody();
    engine.physics.forgetContactsOf(*this);
}

Mask& Node::setMask(const File& file, double scale) {
    return mask.emplace(Mask{engine.textures.load(file), {}, scale, scale});
}

void Node::toFront() {
    if (parent_) parent_->insert(*this);
}

void Node::toBack() {
    if (parent_) parent_->insert(*this, 0);
}

void Node::remove() {
    // isLeaving_ is set before onRemove() runs, so a remove() from inside it does nothing.
    if (isLeaving_ || !parent_) return;
    retireTree();
    engine.removed_.push_back(parent_->release(*this));
}

void Node::retireTree() {
    if (std::exchange(isLeaving_, true)) return;
    engine.guard([this] { onRemove(); });
    *life_ = Life::removed;
    --engine.counts_.nodes;
    retire();
    removeBody();

    if (Group* group = asGroup()) {
        // From a copy, because a child's onRemove() may remove its siblings.
        std::vector<Node*> children;
        for (const auto& child : group->children()) children.push_back(child.get());
        // A sibling's onRemove() may have removed this child, which clears its parent_, or moved
        // it to another group, where it lives on.
        for (Node* child : children)
            if (child->parent_ == group) child->retireTree();
    }
}

Size Node::size() const {
    return localBounds().value_or(Rect{}).size();
}

// The node's own transform applies to a point first, then each ancestor's up to the root.
Transform Node::stageTransform() const {
    return parent_ ? parent_->stageTransform() * localTransform() : localTransform();
}

Rect Node::bounds() const {
    return stageTransform() * localBounds().value_or(Rect{});
}

Tween Node::tween(const TweenTarget& target, Duration duration, Easing easing) {
    // In the same order as `values` below. A single axis goes before `scale`: scale 2 with xScale
    // 3 gives 3 and 2.
    const std::array<std::optional<double>, 8> goals{target.x,
                                                     target.y,
                                                     target.xScale ? target.xScale : target.scale,
                                                     target.yScale ? target.yScale : target.scale,
                                                     target.rotation,
                                                     target.alpha,
                                                     target.width,
                                                     target.height};
    const bool resizes = target.width || target.height;

    return animate(
        duration, easing, [this, goals, resizes, start = std::optional<Properties>()](double share) mutable {
            // Width and height are no fields, so they are worked on in a copy that resize()
            // applies. With only one as a goal, the other keeps its current value.
            Size extent = resizes ? size() : Size{};
            const std::array values{&x,        &y,     &xScale,       &yScale,
                                    &rotation, &alpha, &extent.width, &extent.height};
            // The start is read at the first step, not when the tween is made, so changes in
            // between count.
            if (!start)
                std::ranges::transform(values, start.emplace().begin(), [](double* value) { return *value; });
            // Properties without a goal are not written, which lets tweens of different properties
            // run together. From alpha 1 to 0, a share of 0.25 gives 0.75.
            for (size_t i = 0; i < values.size(); ++i)
                if (goals[i]) *values[i] = std::lerp((*start)[i], *goals[i], share);
            if (resizes) resize(extent);
        });
}

Listener Node::onTouch(TouchHandler handler) {
    return touched_.connect(*this, std::move(handler));
}

Listener Node::onTouch(Phase phase, Callback callback, Touches touches) {
    return onTouch([phase, callback = std::move(callback), touches](const Touch& touch) {
        if (touch.phase == phase) callback();
        return touches == Touches::consume;
    });
}

Listener Node::swallowTouches() {
    return onTouch([](const Touch&) { return true; });
}

void Node::takeFocus(const Touch& touch) {
    if (engine.input.isDown(touch.finger)) engine.input.fingers_[touch.finger].focus = *this;
}

void Node::releaseFocus(const Touch& touch) {
    // Another node's focus is left alone.
    if (hasFocus(touch)) engine.input.fingers_[touch.finger].focus = {};
}

bool Node::hasFocus(const Touch& touch) const {
    return engine.input.isDown(touch.finger) && engine.input.fingers_[touch.finger].focus.get() == this;
}

Body& Node::addBody(const BodyDefinition& definition) {
    // The new body is built before the old one is destroyed, and references to the old one end
    // here.
    body_ = std::make_unique<Body>(*this, definition);
    return *body_;
}

Body& Node::body() {
    if (!body_) throw std::logic_error("use of a body that a node does not have");
    return *body_;
}

Listener Node::onCollision(std::function<void(const Collision&)> handler) {
    return collided_.connect(*this, std::move(handler));
}

Listener Node::onPreCollision(std::function<bool(Node&)> handler) {
    return aboutToCollide_.connect(*this, std::move(handler));
}

}  // namespace ashvolo
