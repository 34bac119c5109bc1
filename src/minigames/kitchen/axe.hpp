// The axe. Held against a beam it snaps to it and chops by itself for as long as the finger stays down.
#pragma once

#include "minigames/kitchen/beams.hpp"
#include "minigames/kitchen/tool.hpp"

namespace ashvolo::kitchen {

class Axe : public KitchenTool {
public:
    /// The axe is held low on its handle, so its home lies this much below that of the other tools.
    static constexpr double gripDrop = 25;

    Axe(App& app, const Place& place);

    void follow(Point dragPoint) override;

private:
    void onMeet(Node& other) override;
    void onLetGo() override;

    void swing();
    void chop();
    void resetCutting();

    Handle<Image> picture_;
    Handle<Beam> snappedTo_;
};

}  // namespace ashvolo::kitchen
