/*
 * Routes touches and keys to their listeners. A finger is tracked from its start until it lifts or
 * is cancelled, and its touches go to the node that has its focus. Without one, the nodes under
 * the point are offered the touch in turn until one consumes it, and the stage listeners get what
 * is left. While the engine is suspended, both touches and keys are dropped.
 */
#include "platform/input.hpp"

#include "platform/engine.hpp"

namespace ashvolo {
namespace {

/// Adds the nodes under `point`, which is in the coordinates of `node`'s parent, topmost first.
void collectHits(Node& node, Point point, std::vector<Handle<Node>>& hits) {
    if ((!node.isVisible || node.alpha <= 0) && !node.isHitTestable) return;
    const Transform transform = node.localTransform();
    // A node scaled to zero covers no area, and its transform has no inverse.
    if (transform.determinant() == 0) return;
    const Point local = transform.inverse() * point;

    Group* group = node.asGroup();
    // A group without a clip is not tested itself, so children that lie outside its bounds can
    // still be hit.
    if (!group || group->clip) {
        const auto bounds = node.localBounds();
        if (!bounds || !bounds->contains(local)) return;
    }
    if (group) {
        for (size_t i = group->numChildren(); i-- > 0;) collectHits(group->child(i), local, hits);
    } else {
        hits.emplace_back(node);
    }
}

}  // namespace

std::vector<Handle<Node>> touchOrder(Group& root, Point point) {
    std::vector<Handle<Node>> hits, order;
    collectHits(root, point, hits);
    // If A lies above B in the same group G, the order is A, G, G's parents, then B.
    for (const Handle<Node>& hit : hits)
        for (Node* node = hit.get(); node; node = node->parent())
            if (std::ranges::find(order, Handle<Node>(*node)) == order.end()) order.emplace_back(*node);
    return order;
}

void Input::touch(Phase phase, Point position, int finger) {
    if (engine_.isSuspended()) return;
    if (phase == Phase::began) {
        // The cancellation erases the old entry, so the new touch starts without its focus.
        if (isDown(finger)) touch(Phase::cancelled, fingers_[finger].last, finger);
        fingers_[finger] = {position, position};
    }
    const auto found = fingers_.find(finger);
    if (found == fingers_.end()) return;
    found->second.last = position;

    const Touch touch{phase, finger, position, found->second.start};
    engine_.guard([&] { deliver(touch); });
    // Erased only now, because deliver() looks the finger up; by key, because a handler may have
    // removed the entry already.
    if (touch.isOver()) fingers_.erase(finger);
}

void Input::cancelAllTouches() {
    // Walks a copy, since each cancellation erases from the map.
    for (const auto& [finger, state] : std::map(fingers_)) touch(Phase::cancelled, state.last, finger);
}

bool Input::key(const KeyEvent& event) {
    bool isConsumed = false;
    if (!engine_.isSuspended()) engine_.guard([&] { isConsumed = keyPressed_.offer(event); });
    return isConsumed;
}

void Input::deliver(const Touch& touch) {
    if (Node* focus = fingers_.at(touch.finger).focus.get()) {
        offer(*focus, touch);
        return;
    }
    // An earlier handler may have destroyed a node further on, so each handle is checked again.
    for (const Handle<Node>& node : touchOrder(engine_.root, touch.position))
        if (node && offer(*node, touch)) return;
    stageTouched_.offer(touch);
}

bool Input::offer(Node& node, const Touch& touch) {
    bool isConsumed = false;
    // All handlers of the node hear the touch, even after one has consumed it.
    node.touched_.forEach([&](const TouchHandler& handler) { isConsumed |= handler(touch); });
    return isConsumed;
}

}  // namespace ashvolo
