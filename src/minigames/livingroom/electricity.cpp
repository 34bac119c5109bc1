/*
 * Draws at random, every 200 to 250 ms, whether a spark shows and which, with a glow that jitters
 * around the socket. flash() schedules its own successor, so the one call in the constructor keeps
 * it going until the group's tasks are cancelled.
 */
#include "minigames/livingroom/electricity.hpp"

namespace ashvolo::livingroom {
namespace {

constexpr Point socket{155, 248};

}  // namespace

Electricity::Electricity(App& app)
    : Group(app.engine),
      app_(app),
      sparks_{
          addImage("images/e1-1.png", {200, 89}, {52, 218}),
          addImage("images/e2-1.png", {90, 50}, {195, 240}),
          addImage("images/e3-1.png", {226, 63}, {260, 250}),
          addImage("images/e4-1.png", {194, 87}, {240, 240}),
          addImage("images/e5-1.png", {193, 96}, {240, 210}),
      },
      glow_(addImage("images/source.png", {36, 36}, socket)) {
    glow_->setScale(1.3);
    glow_->blend = Blend::add;
    flash();
}

void Electricity::flash() {
    Random& random = engine.random;
    const int drawn = random.integer(-3, 5);  // Four draws in nine name no spark.
    const bool isSparking = drawn > 0;

    for (const auto& spark : sparks_) spark->isVisible = false;
    glow_->isVisible = isSparking;
    if (isSparking) {
        // A draw of 1 shows sparks_[0] and a draw of 5 shows sparks_[4].
        sparks_.at(drawn - 1)->isVisible = true;
        glow_->moveTo(socket + Point{random.integer(-2, 2), random.integer(-2, 2)});
        glow_->rotation = random.integer(0, 360);
    }

    // Dark flashes lower the counter too, but the sound waits for a visible spark. From 3, three
    // flashes bring it to 0, and the next one that sparks crackles.
    if (isSparking && flashesUntilCrackle_ <= 0) {
        app_.sounds.play_sound("electricCable");
        flashesUntilCrackle_ = random.integer(3, 6);
    } else {
        --flashesUntilCrackle_;
    }
    after(random.integer(200, 250) * 1ms, [this] { flash(); });
}

}  // namespace ashvolo::livingroom
