/*
 * Records contacts whether or not the tool is held, so that picking it up can still report what it
 * already touched.
 */
#include "minigames/kitchen/tool.hpp"

namespace ashvolo::kitchen {

KitchenTool::KitchenTool(App& app, const Place& place, decltype(BodyDefinition::shape) sensor)
    : ShelfTool(app, place, std::move(sensor)) {
    setScale(0.8);
    onCollision([this](const Collision& contact) { onItemCollision(contact); });
}

void KitchenTool::onItemCollision(const Collision& contact) {
    if (contact.phase == ContactPhase::began) {
        touching_.emplace_back(contact.other);
        if (isDragging()) onMeet(contact.other);
    } else {
        std::erase(touching_, Handle(contact.other));
        // The contact is struck from the list first, so touching() no longer names it when onPart
        // runs.
        onPart(contact.other);
    }
}

void KitchenTool::onPickUp() {
    for (const auto& other : touching_) onMeet(*other);
}

void KitchenTool::onLetGo() {
    ShelfTool::onLetGo();
    onGlideBack();
}

}  // namespace ashvolo::kitchen
