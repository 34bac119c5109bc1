#include "platform/desktop/frame_pacer.hpp"

#include <algorithm>

namespace ashvolo {
namespace {

/// A step may run this early, so that a 60 Hz display's jitter does not give none and then two.
constexpr Duration slack = stepDuration / 4;

}  // namespace

int FramePacer::takeSteps(Duration now) {
    int steps = 0;
    for (; nextStep_ <= now + slack; ++steps) {
        if (steps == mostStepsAtOnce) {
            nextStep_ = now + stepDuration;
            break;
        }
        nextStep_ += stepDuration;
    }
    return steps;
}

Duration FramePacer::untilNextStep(Duration now) const {
    return std::max(nextStep_ - now, Duration::zero());
}

}  // namespace ashvolo
