// The shelf along the bottom edge, and the hand that carries one of its tools at a time.
#pragma once

#include "minigames/livingroom/tools.hpp"
#include "minigames/shared/carrying_finger.hpp"

namespace ashvolo::livingroom {

class Shelf : public Group {
public:
    Shelf(App& app, Node& night, Kids& kids, FuseBox& fuseBox);

    Handle<Flashlight> flashlight;
    Handle<KeyTool> key;
    Handle<ExtinguisherTool> extinguisher;
    Callback onLetGo;

    bool isToolHeld() const { return grip_.has_value(); }
    /// Hears the touches that reach the room's background. A tool takes no focus, so that the finger that
    /// carries it still touches what it passes.
    void objectMoved(const Touch& touch);
    /// Once a step.
    void update();
    /// Fades it away, out of the hand too.
    void removeFlashlight();

private:
    struct Grip {
        ShelfTool& tool;
        CarryingFinger finger;
    };

    /// Adds the shadow of the tool at `index`, counted from 1 on the left.
    ShelfTool::Place addPlace(int index);
    void makeLiftable(ShelfTool& tool);
    void letGo();

    std::optional<Grip> grip_;
};

}  // namespace ashvolo::livingroom
