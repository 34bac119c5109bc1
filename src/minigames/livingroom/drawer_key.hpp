// The key to the fuse box, from its hiding place in the drawer until it has flown to the shelf.
#pragma once

#include "core/app.hpp"

namespace ashvolo::livingroom {

/// The group is the window above the drawer that the key rises into.
class DrawerKey : public Group {
public:
    explicit DrawerKey(App& app);

    /// Runs once, when the risen key is touched.
    Callback onTaken;

    bool wasFound() const { return wasFound_; }
    /// Has no effect a second time.
    void rise();
    /// Flies on top of `layer` into the place and the size of `target`, and is gone.
    void flyTo(Group& layer, const Node& target, Callback onArrival);

private:
    void offer();
    void bob();

    App& app_;
    Handle<Image> key_;
    bool wasFound_ = false, isTaken_ = false;
};

}  // namespace ashvolo::livingroom
