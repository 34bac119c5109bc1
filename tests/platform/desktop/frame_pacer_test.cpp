/*
 * Feeds made-up frame times to the pacer, which turns them into fixed steps of a sixtieth of a
 * second, and checks its rate, its tolerance of jitter and its limit on catching up.
 */
#include "platform/desktop/frame_pacer.hpp"

#include <gtest/gtest.h>

namespace ashvolo {
namespace {

TEST(FramePacer, GivesSixtyStepsASecondOnAnyDisplay) {
    for (const int hertz : {30, 60, 75, 144}) {
        FramePacer pacer(0s);
        int steps = 0;
        for (int frame = 0; frame < 10 * hertz; ++frame) steps += pacer.takeSteps(1.0s * frame / hertz);
        EXPECT_NEAR(steps, 600, 1) << hertz;
    }
}

TEST(FramePacer, GivesOneStepAFrameDespiteJitter) {
    FramePacer pacer(0s);
    for (int frame = 0; frame < 100; ++frame)
        ASSERT_EQ(pacer.takeSteps(stepDuration * frame + (frame % 2 == 0 ? 2ms : -2ms)), 1) << frame;
}

TEST(FramePacer, CatchesUpAFewStepsAndThenWaitsAgain) {
    FramePacer pacer(0s);
    EXPECT_EQ(pacer.takeSteps(5s), FramePacer::mostStepsAtOnce);
    EXPECT_EQ(pacer.takeSteps(5s + 2ms), 0);
    const Duration wait = pacer.untilNextStep(5s + 2ms);
    // The late frame started a new count, of which 2ms of 16.67ms have passed.
    EXPECT_NEAR(wait.count(), 14.67, 0.01);
    EXPECT_EQ(pacer.takeSteps(5s + 2ms + wait), 1);
}

}  // namespace
}  // namespace ashvolo
