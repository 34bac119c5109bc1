// The fuse box on the wall: locked, then open, then switched off.
#pragma once

#include "core/app.hpp"

namespace ashvolo::livingroom {

enum class FuseBoxState { locked, open, switchedOff };

/// Its body is what the key must touch.
class FuseBox : public Group {
public:
    FuseBox(App& app, Callback onPowerOff);

    bool isOpen() const { return state_ != FuseBoxState::locked; }
    bool isPowerOn() const { return state_ != FuseBoxState::switchedOff; }

    /// The door opens a moment after the key has turned.
    void unlock();
    void hintAtTheDoor(Duration delay);

private:
    void switchOff();
    /// The pictures follow the state.
    void setState(FuseBoxState state);

    App& app_;
    Callback onPowerOff_;
    Handle<Image> door_, open_, switch_;
    FuseBoxState state_ = FuseBoxState::locked;
};

}  // namespace ashvolo::livingroom
