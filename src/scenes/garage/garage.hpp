// The garage: open the truck, load three tools, raise the door and switch on the siren, and the truck drives
// off to the accident. The alarm that came from the hub ends here.
#pragma once

#include "scenes/garage/floor_tool.hpp"
#include "toolkit/bell.hpp"
#include "toolkit/game_scene.hpp"
#include "toolkit/hints.hpp"

namespace ashvolo::garage {

class Garage final : public GameScene {
public:
    explicit Garage(App& app);

private:
    enum class Door { closed, rising, open };

    void tick(double dt) override { hints_.updateHints(dt); }
    void onEndGame(const std::string& nextScene) override;

    void addBell(Group& layer);
    void addTruck(Group& layer);
    void addTools();

    void toggleBell();
    void toggleSiren();
    void onToolTouched(FloorTool& tool, const Touch& touch);
    void raiseDoor();
    void transitionToMinigame();
    void showNextHint();
    bool didMoveAllItems() const { return items_->numChildren() == 0; }
    bool isDragging() const { return draggingElement_ && draggingElement_->isDragged(); }

    Handle<Bell> bell_;
    Handle<Image> door_;
    Handle<Truck> truck_;
    Handle<Group> items_;  ///< The tools that are still outside the truck.
    Handle<FloorTool> draggingElement_;
    Channel soundChannel_;  ///< The bell's: the hub's, taken over, or one rung here.
    Channel sirenChannel_;
    Door doorState_ = Door::closed;
    bool truckLeftTheGarage_ = false;
    Hints hints_;
};

}  // namespace ashvolo::garage
