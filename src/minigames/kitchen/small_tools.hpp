// The three tools that each have one job: the wrench for the valve, the towel for the pan and the
// extinguisher for the oil.
#pragma once

#include "minigames/kitchen/fires.hpp"
#include "minigames/kitchen/gas_leak.hpp"
#include "minigames/kitchen/tool.hpp"
#include "minigames/shared/extinguisher.hpp"

namespace ashvolo::kitchen {

/// Let go on the valve, it stays there and turns it.
class Wrench : public KitchenTool {
public:
    Wrench(App& app, const Place& place, GasLeak& leak);

private:
    void onLetGo() override;
    void closeValve();

    GasLeak& leak_;
    Handle<Image> picture_;
};

/// Let go on the burning pan, it smothers it.
class Towel : public KitchenTool {
public:
    Towel(App& app, const Place& place, Fires& fires);

private:
    void onLetGo() override;

    Fires& fires_;
};

/// Sprays from the moment it is held to the burning oil until it is off it again.
class OilExtinguisher : public KitchenTool {
public:
    OilExtinguisher(App& app, const Place& place);

private:
    void onMeet(Node& other) override;
    void onPart(Node& other) override;

    Handle<Extinguisher> extinguisher_;
};

}  // namespace ashvolo::kitchen
