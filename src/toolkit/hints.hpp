// Hints for a player who hesitates: the rhythm in which they come, and the bounce that points at a thing.
#pragma once

#include "platform/display/node.hpp"

namespace ashvolo {

/// Asks for a hint every four seconds. One that the scene lets pass is skipped, not queued.
class Hints {
public:
    Hints(Duration first, Callback showNextHint) : hintTime_(first), showNextHint_(std::move(showNextHint)) {}

    void updateHints(double dt);
    void setHintTime(Duration untilNext) { hintTime_ = untilNext; }

private:
    Duration hintTime_;
    Callback showNextHint_;
};

/// Swells a little and drops back to the scale it had.
void bounceTool(Node& object);

}  // namespace ashvolo
