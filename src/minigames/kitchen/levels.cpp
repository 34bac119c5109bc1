/*
 * Holds the fixed table of kitchens and picks one at random for a mission. The records are plain
 * data, which the room reads as it is built. Whatever a level leaves out keeps the default of its
 * struct, which means absent.
 */
#include "minigames/kitchen/levels.hpp"

namespace ashvolo::kitchen {
namespace {

using enum DoorState;
using enum Inside;

constexpr CurtainRecord bare{}, hanging{.visible = true}, burning{.visible = true, .fire = true};
/// A fire on a curtain that is not there: no fire at all.
constexpr CurtainRecord unhungFire{.fire = true};

}  // namespace

// Doors and curtains match the room's fixed places by index. Keep kids and the valve out of locked
// cupboards, as these refuse to open, and give a level one valve at most, since the room connects
// the first it finds. In the second level two curtains are unhungFire and two are hanging, so no
// curtain burns and the shelf gets no bucket.
constexpr std::array<KitchenConfiguration, 5> levels{{
    {
        .doorConfiguration =
            {{{closed, valve}, {closed, kid}, {open, pots}, {locked, empty}, {closed, empty}}},
        .kidUnderTable = true,
        .burningOil = true,
        .burningPan = true,
        .curtains = {hanging, bare, burning, burning},
        .utensils = true,
        .cups = true,
        .chair = Point{100, 250},
    },
    {
        .doorConfiguration =
            {{{closed, kid}, {locked, empty}, {closed, valve}, {closed, kid}, {closed, empty}}},
        .burningPan = true,
        .curtains = {unhungFire, hanging, hanging, unhungFire},
        .utensils = true,
        .cups = true,
        .chair = Point{340, 250},
    },
    {
        .doorConfiguration =
            {{{closed, pots}, {closed, empty}, {closed, pots}, {closed, kid}, {closed, empty}}},
        .burningOil = true,
        .curtains = {hanging, burning, hanging, burning},
        .utensils = true,
        .chair = Point{340, 250},
    },
    {
        .doorConfiguration =
            {{{closed, pots}, {closed, kid}, {closed, empty}, {locked, pots}, {locked, empty}}},
        .kidUnderTable = true,
        .burningPan = true,
        .curtains = {burning, bare, unhungFire, hanging},
        .cups = true,
        .chair = Point{200, 250},
    },
    {
        .doorConfiguration =
            {{{closed, empty}, {closed, kid}, {closed, empty}, {locked, pots}, {locked, empty}}},
        .kidUnderTable = true,
        .burningPan = true,
        .curtains = {bare, burning, burning, bare},
        .utensils = true,
    },
}};

const KitchenConfiguration& drawLevel(Random& random) {
    // The upper end is included, so with five levels this draws an index from 1 to 4.
    return levels[random.integer(1, levels.size() - 1)];
}

}  // namespace ashvolo::kitchen
