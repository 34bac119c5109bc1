/*
 * Checks that tweens, timers, frame listeners and sounds all follow the engine's own stepped
 * clock. Time moves when a test calls `device.wait`, which makes exact values possible. Most tests
 * hang their work on one small rectangle and then compare what happened with the time that was let
 * through, including time spent paused or suspended.
 */
#include "support/test_device.hpp"

namespace ashvolo {
namespace {

class Clock : public testing::Test {
protected:
    TestDevice device;
    Engine& engine = device.engine();
    Handle<Shape> node = engine.stage.addRect({10, 10});
};

TEST_F(Clock, TweensStartFromWhereTheirDelayEndsAndTheLaterOneWins) {
    node->tween({.x = 100}, 100ms);
    node->tween({.x = 200}, 200ms).delay(100ms);
    node->tween({.y = 50}, 1s);
    node->tween({.y = -50}, 1s);
    device.wait(200ms);
    // The second tween sets out from 100 when its delay ends and is halfway to 200 here.
    EXPECT_NEAR(node->x, 150, 1e-6);
    EXPECT_LT(node->y, 0);
}

TEST_F(Clock, RepeatsDoNotDriftAndPausingStopsTheirTime) {
    int ticks = 0, rounds = 0;
    node->every(110ms, [&] { ++ticks; });
    node->tween({.scale = 2}, 110ms, easing::continuousLoop).repeat(100, [&] { ++rounds; }).then([&] {
        ++rounds;
    });
    device.wait(5s);
    node->setTimersAndTweensPaused(true);
    device.wait(3s);
    node->setTimersAndTweensPaused(false);
    device.wait(6s);
    // The pause does not count, so 5s + 6s hold a hundred periods of 110ms. The last round is
    // reported by `then`, the 99 before it by `repeat`.
    EXPECT_EQ(ticks, 100);
    EXPECT_EQ(rounds, 100);
    EXPECT_EQ(node->xScale, 1);
}

TEST_F(Clock, NothingRunsOrIsCaughtUpAcrossASuspend) {
    int frames = 0;
    node->onFrame([&] { ++frames; });
    engine.sendSystemEvent(SystemEvent::applicationSuspend);
    device.wait(10s);
    engine.sendSystemEvent(SystemEvent::applicationResume);
    device.wait(1s);
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(engine.wallClock(), testTime + 11);
}

TEST_F(Clock, ChannelsFadeEndAndAreHandedOutOnTheGameClock) {
    Audio& audio = engine.audio;
    audio.reserveChannels(2);
    const Sound music = audio.load("sfx/bg_music.mp3").value(), click = audio.load("sfx/button.wav").value();
    EXPECT_GT(music.length, 45s);
    EXPECT_EQ(audio.play(music, {.volume = 0.2, .loops = forever}), 3);
    EXPECT_EQ(audio.play(click, {}), 4);
    int finished = 0;
    audio.whenFinished(*node, 4, [&] { ++finished; });

    audio.fade(3, 0.6, 2s);
    device.wait(1s);
    EXPECT_NEAR(audio.volume(3), 0.4, 1e-6);
    EXPECT_EQ(finished, 1);

    // The first click has ended, so channel 4 is free again. Once 32 is taken nothing is left to
    // hand out.
    for (int channel = 4; channel <= 32; ++channel) EXPECT_EQ(audio.play(click, {}), channel);
    EXPECT_EQ(audio.play(click, {}), std::nullopt);
    audio.pause(4);
    audio.fadeOut(3, 500ms);
    device.wait(1s);
    EXPECT_THAT(device.soundsPlaying(), testing::ElementsAre("sfx/button.wav"));
}

}  // namespace
}  // namespace ashvolo
