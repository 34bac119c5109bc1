// The shelf along the bottom edge, with the tools that the room calls for and no others.
#pragma once

#include "minigames/kitchen/room.hpp"
#include "minigames/kitchen/tool.hpp"

namespace ashvolo::kitchen {

void addShelfBoard(Group& parent);

class ShelfTools : public Group {
public:
    ShelfTools(App& app, const Room& room);

    // Empty where the room has no use for it.
    Handle<KitchenTool> axe, wrench, bucket, towel, extinguisher;
    /// From left to right.
    std::vector<Handle<KitchenTool>> all;

private:
    template <class T, class... Args>
    Handle<KitchenTool> addTool(double drop, Args&... targets);

    App& app_;
    double nextX_, spacing_;
};

}  // namespace ashvolo::kitchen
