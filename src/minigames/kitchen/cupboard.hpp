// One cupboard under the counter. Its door opens and closes on a tap, unless it is locked or the chair
// stands before it.
#pragma once

#include "core/app.hpp"
#include "minigames/kitchen/levels.hpp"

namespace ashvolo::kitchen {

/// The group itself lies on the room's origin, so what is put inside keeps the room's coordinates.
class Cupboard : public Group {
public:
    Cupboard(App& app, double doorX, DoorRecord record);

    Inside holds() const { return holds_; }
    DoorState state() const { return state_; }
    Node& door() const { return *door_; }
    /// Just behind the door, and shown only while that is open.
    Group& inside() const { return *inside_; }

    /// Its kid has started to walk out.
    bool kidLeft = false;

private:
    void addSensor(Point place);
    void tryToOpen();
    void setState(DoorState state);

    App& app_;
    Inside holds_;
    DoorState state_;
    Handle<Group> inside_, door_;
    Handle<Image> closedPicture_, openPicture_;
    int collidingObjects_ = 0;
};

/// A drawer only ever rattles.
void addDrawer(App& app, Group& room, double doorX);

}  // namespace ashvolo::kitchen
