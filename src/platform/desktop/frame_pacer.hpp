// Turns real time into steps of the game: sixty a second, whatever the display does.
#pragma once

#include "platform/time.hpp"

namespace ashvolo {

class FramePacer {
public:
    /// After a slower frame than this the game falls behind, rather than leaping ahead.
    static constexpr int mostStepsAtOnce = 4;

    /// `now` is real time, from any fixed moment. The first step is due at once.
    explicit FramePacer(Duration now) : nextStep_(now) {}

    /// The steps to run before the next frame. With none there is nothing new to draw.
    int takeSteps(Duration now);
    Duration untilNextStep(Duration now) const;

private:
    Duration nextStep_;
};

}  // namespace ashvolo
