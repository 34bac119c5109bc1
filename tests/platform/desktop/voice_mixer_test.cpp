/*
 * Checks the mixer's output sample by sample as voices repeat, pause, overlap and change volume.
 */
#include "platform/desktop/voice_mixer.hpp"

#include <gmock/gmock.h>

namespace ashvolo {
namespace {

using Samples = VoiceMixer::Samples;
using testing::ElementsAre;

Samples mixed(VoiceMixer& mixer, Samples stream) {
    mixer.mix(stream);
    return stream;
}

TEST(VoiceMixer, LoopsPausesAndSumsWithoutWrappingAround) {
    VoiceMixer mixer;
    mixer.play(1, std::make_shared<Samples>(Samples{10, 30'000}), 1);
    mixer.play(32, std::make_shared<Samples>(Samples{5'000}), forever);
    // 30,000 + 5,000 stops at 32,767, the largest signed 16-bit value; the 7s are replaced.
    EXPECT_THAT(mixed(mixer, {7, 7}), ElementsAre(5'010, 32'767));
    mixer.setPaused(1, true);
    EXPECT_THAT(mixed(mixer, {7, 7}), ElementsAre(5'000, 5'000));
    mixer.setPaused(1, false);
    mixer.stop(32);
    // The 1 given to `play` is a repeat: the first mix used up one pass, and this one ends the
    // second.
    EXPECT_THAT(mixed(mixer, {7, 7, 7}), ElementsAre(10, 30'000, 0));
}

TEST(VoiceMixer, PlaysTheStreamAtVolumesFinerThanSdlsAndGlidesBetweenThem) {
    VoiceMixer mixer;
    mixer.setVolume(2, 1.0 / 1024);
    mixer.play(2, nullptr, forever);
    // A voice without samples plays the buffer itself: 20,480 / 1,024 = 20.
    EXPECT_THAT(mixed(mixer, {20'480, 20'480}), ElementsAre(20, 20));
    mixer.setVolume(2, 0);
    // The old volume comes first, then halfway to 0.
    EXPECT_THAT(mixed(mixer, {20'480, 20'480}), ElementsAre(20, 10));
}

}  // namespace
}  // namespace ashvolo
