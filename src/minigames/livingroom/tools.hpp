// The living room's three tools, and what each does while it is held and when it is let go.
#pragma once

#include "minigames/livingroom/fuse_box.hpp"
#include "minigames/livingroom/kids.hpp"
#include "minigames/shared/extinguisher.hpp"
#include "minigames/shared/shelf_tool.hpp"

namespace ashvolo::livingroom {

/// Shines while it is held: it cuts a pool out of the night, and tells the kids whom its beam touches.
class Flashlight final : public ShelfTool {
public:
    Flashlight(App& app, const Place& place, Node& night, Kids& kids);

    bool isOn() const { return isOn_; }
    /// Moves the pool of light to where the beam points.
    void aim();

private:
    void onPickUp() override;
    void onLetGo() override;
    void switchOn(bool isOn);

    Node& night_;
    Kids& kids_;
    Handle<Image> resting_, beam_;
    Mask flashlightMask_;
    bool isOn_ = false;
};

/// Hidden until the key from the drawer has arrived. Let go on the fuse box, it unlocks it.
class KeyTool final : public ShelfTool {
public:
    KeyTool(App& app, const Place& place, FuseBox& fuseBox);

    void appear();

private:
    void onLetGo() override;

    FuseBox& fuseBox_;
    bool isColliding_ = false;
};

/// Sprays while it is held on the fire.
class ExtinguisherTool final : public ShelfTool {
public:
    ExtinguisherTool(App& app, const Place& place);

    bool isExtinguishing() const { return extinguisher_->isExtinguishing(); }
    /// For a fire that has gone out.
    void forgetFire();

private:
    void onPickUp() override { updateSpray(); }
    void onLetGo() override;
    void updateSpray();

    Handle<Extinguisher> extinguisher_;
    bool touchesFire_ = false;
};

}  // namespace ashvolo::livingroom
