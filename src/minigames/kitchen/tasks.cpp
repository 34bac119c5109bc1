/*
 * Fixes the number of tasks once, from the level's configuration, and finds the solved ones by
 * subtracting what the room still holds. Both sums must cover the same tasks, or progress would
 * not end at 1.
 */
#include "minigames/kitchen/tasks.hpp"

namespace ashvolo::kitchen {
namespace {

/// The kid under the table, and the three beams that hold it in.
constexpr int tableTasks = 4;

int doorsHolding(const KitchenConfiguration& mission, Inside inside) {
    return static_cast<int>(std::ranges::count(mission.doorConfiguration, inside, &DoorRecord::inside));
}

int countTasks(const KitchenConfiguration& mission) {
    const auto burningCurtains = std::ranges::count_if(mission.curtains, &CurtainRecord::burns);
    // Two doors with a kid, the kid under the table and a burning pan make 2 + 4 + 1 = 7.
    return doorsHolding(mission, Inside::kid) + (mission.kidUnderTable ? tableTasks : 0) +
           static_cast<int>(burningCurtains) + mission.burningPan + mission.burningOil +
           doorsHolding(mission, Inside::valve);
}

}  // namespace

Tasks::Tasks(const KitchenConfiguration& mission) : count_(countTasks(mission)) {}

int Tasks::solved(const Room& room) const {
    const bool isLeaking = room.gasLeak && !room.gasLeak->isSmokeOut();
    const int unsolved = room.kidsCount() + room.beamsOverTheTable() + room.fires->count() + isLeaking;
    return count_ - unsolved;
}

}  // namespace ashvolo::kitchen
