// The fuse box on the wall: locked, then open, then switched off.
#pragma once

#include "core/app.hpp"

namespace ashvolo::livingroom {

/// Its body is what the key must touch.
class FuseBox : public Group {
public:
    FuseBox(App& app, Callback onPowerOff);

    bool isOpen() const { return open_->isVisible; }
    bool isPowerOn() const { return !switch_->isVisible; }

    /// The door opens a moment after the key has turned.
    void unlock();
    void hintAtTheDoor(Duration delay);

private:
    void switchOff();

    App& app_;
    Callback onPowerOff_;
    Handle<Image> door_, open_, switch_;
};

}  // namespace ashvolo::livingroom
