// The hand-made kitchens. A level says what the room holds; the tools and the tasks follow from it.
#pragma once

#include <array>
#include <optional>

#include "platform/geometry.hpp"
#include "platform/random.hpp"

namespace ashvolo::kitchen {

enum class DoorState { closed, open, locked };
enum class Inside { empty, kid, valve, pots };

struct DoorRecord {
    DoorState state;
    Inside inside;
};

struct CurtainRecord {
    bool visible = false, fire = false;

    bool burns() const { return visible && fire; }
};

/// Doors and curtains run from left to right.
struct KitchenConfiguration {
    std::array<DoorRecord, 5> doorConfiguration;
    bool kidUnderTable = false, burningOil = false, burningPan = false;
    std::array<CurtainRecord, 4> curtains;
    bool utensils = false, cups = false;
    std::optional<Point> chair{};
};

extern const std::array<KitchenConfiguration, 5> levels;

/// Any level but the first, which has every hazard at once.
const KitchenConfiguration& drawLevel(Random& random);

}  // namespace ashvolo::kitchen
