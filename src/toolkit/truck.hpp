// The fire truck, facing left: a sliding door, a siren light with swinging beams, three wheels and a driver.
#pragma once

#include "core/session.hpp"
#include "platform/display/group.hpp"

namespace ashvolo {

class Truck : public Group {
public:
    explicit Truck(Engine& engine);

    Handle<Image> truck;   ///< The body.
    Handle<Image> lights;  ///< The siren light.
    /// What is seen through the door's opening. The door is its top child.
    Handle<Group> interior;
    Handle<Image> truckDoor;
    std::array<Handle<Image>, 3> wheels;  ///< From the front.

    /// Lets a tap on the door toggle it. The tap goes on to the scene's own listeners.
    bool allowDoorOpening = false;

    void openDoor(bool open);
    bool doorOpened() const { return isDoorOpen_; }
    /// Nobody sits at the wheel at first.
    void setDriver(std::optional<Gender> driver);
    void enableLights(bool on);
    bool sirenOn() const { return lightBeams_->isVisible; }
    /// One turn takes `period`; 0 stops the wheels.
    void startWheelSpinning(Duration period);

private:
    Handle<Image> lightBeams_, boy_, girl_;
    bool isDoorOpen_ = false;
};

}  // namespace ashvolo
