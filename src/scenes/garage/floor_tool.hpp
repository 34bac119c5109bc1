// A tool that stands on the garage's floor until it is dragged into the truck.
#pragma once

#include "core/app.hpp"
#include "core/constants.hpp"
#include "toolkit/truck.hpp"

namespace ashvolo::garage {

class FloorTool final : public Image {
public:
    /// `foot` is where it stands; its shadow goes to the back of `shadows`.
    FloorTool(App& app, const Tool& tool, Point foot, Group& shadows, Truck& truck);

    /// Runs once it is stowed out of sight.
    Callback onLoaded;

    bool isLoaded() const { return isLoaded_; }
    bool isDragged() const { return isDragged_; }
    /// From here on the touch comes to this tool alone.
    void pickUp(const Touch& touch);
    void follow(const Touch& touch);
    void hint();

private:
    void onContact(const Collision& collision);
    void glideBack();
    void load();

    App& app_;
    Truck& truck_;
    const double initialScale_;
    const Point rest_;
    Handle<Image> shadow_;
    /// What it has come to overlap while the truck was open. Dropped on any of it, it is loaded.
    std::vector<const Node*> overlaps_;
    bool isDragged_ = false, isLoaded_ = false;
};

}  // namespace ashvolo::garage
