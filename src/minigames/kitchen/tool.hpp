// What the kitchen's five tools have in common: each follows the finger and knows what it touches.
#pragma once

#include "minigames/shared/shelf_tool.hpp"

namespace ashvolo::kitchen {

class KitchenTool : public ShelfTool {
public:
    KitchenTool(App& app, const Place& place, decltype(BodyDefinition::shape) sensor);

    /// Runs when the tool is let go and heads straight for the shelf.
    Callback onGlideBack;

    virtual void follow(Point dragPoint) { moveTo(dragPoint); }

protected:
    /// The held tool has come upon something, or was caught again while it touched it.
    virtual void onMeet(Node& /*other*/) {}
    /// Held or not; `other` may just have been removed.
    virtual void onPart(Node& /*other*/) {}

    void onPickUp() override;
    void onLetGo() override;

    const std::vector<Handle<Node>>& touching() const { return touching_; }

private:
    void onItemCollision(const Collision& contact);

    std::vector<Handle<Node>> touching_;
};

}  // namespace ashvolo::kitchen
