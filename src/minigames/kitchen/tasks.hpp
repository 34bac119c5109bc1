// The kitchen's progress: the tasks that a level sets, and how many of them the room shows done. Nothing
// keeps a tally, so what is solved is read from the room afresh at every check.
#pragma once

#include "minigames/kitchen/room.hpp"

namespace ashvolo::kitchen {

class Tasks {
public:
    explicit Tasks(const KitchenConfiguration& mission);

    int count() const { return count_; }
    /// A kid counts once it has walked off, a beam once it has fallen, the leak once its smoke is out.
    int solved(const Room& room) const;
    /// From 0 to 1.
    double progress(const Room& room) const { return static_cast<double>(solved(room)) / count_; }

private:
    int count_;
};

}  // namespace ashvolo::kitchen
