/*
 * Turns drags to the right into small shifts of the boat group, which carries the hero along,
 * until the group has reached the water. From then on touches no longer count and a chain of
 * tweens runs by itself: the hero leaps, is put inside the mask, lands, and the boat drives out
 * and ends the scene. While pushing, a timer restarted by the touch events stops the walk and the
 * sliding sound once the finger rests.
 */
#include "minigames/boat/boat_intro.hpp"

#include "toolkit/truck.hpp"

namespace ashvolo::boat {
namespace {

/// Of the finger's way between two events, only so much counts, and the boat goes this share of it.
constexpr double longestPush = 3, pushShare = 0.75;
constexpr double bankSlope = 0.1, afloatX = 290;
constexpr int idleEventsForgiven = 5;
constexpr Duration idleTime = 200ms;

}  // namespace

BoatIntro::BoatIntro(App& app)
    : GameScene(app, {.backTo = "office", .music = SceneTraits::Music::lowUntilExit}),
      slideSound_(app.sounds) {
    app.sounds.play_sound("ambientWater", 0.3, forever);

    game->addImage("images/boatIntro-bcg.png", {704, 360}, Screen::center);
    const auto truck = game->add<Truck>();
    truck->moveTo({40, 165});
    truck->setScale(0.75);
    truck->rotation = 10;
    game->addImage("images/boatIntro-shrubb.png", {103, 101}, {engine.screen.left() + 51, 290});
    addBoat();

    pushing_ = onStageTouch([this](const Touch& touch) {
        push(touch);
        return true;
    });
    hud_ = addHud();
}

void BoatIntro::addBoat() {
    boatGroup_ = game->addGroup({175, 275});

    character_ = boatGroup_->add<SpineCharacter>(app);
    character_->moveTo({-90, 5});
    character_->xScale = -0.4;
    character_->yScale = 0.4;
    character_->rotation = 10;
    // Posed but paused: he stands still until the first push resumes him.
    character_->setPose(POSE_MOVING_NET, Start::now);
    character_->pause();

    // It reaches high enough for his head at the top of the jump, and the boat's side hides its lower edge.
    characterMask_ = boatGroup_->addContainer({200, 180}, {4.2, -90.8});
    characterMask_->rotation = 6;
    boatGroup_->addImage("images/boatIntro-boat.png", {180, 55});
}

void BoatIntro::tick(double dt) {
    character_->update(dt);
}

void BoatIntro::push(const Touch& touch) {
    if (touch.phase == Phase::began) prevX_ = touch.position.x;
    if (touch.phase == Phase::began || !prevX_) return;

    // A drag of 10 units counts as 3 and moves the boat 2.25 to the right and 0.225 down; a drag
    // to the left counts as 0. The way from 175 to 290 thus takes at least 52 moves, and the event
    // after them launches.
    const double step = std::clamp(touch.position.x - *prevX_, 0.0, longestPush) * pushShare;
    if (step > 0 && touch.phase != Phase::ended)
        walk();
    else if (++zeroCount_ > idleEventsForgiven)
        character_->pause();
    cancelMovingAndSound_.cancel();
    cancelMovingAndSound_ = after(idleTime, [this] { rest(); });

    if (boatGroup_->x >= afloatX) return launch();
    boatGroup_->moveTo(boatGroup_->position() + Point{step, step * bankSlope});
    prevX_ = touch.position.x;
}

void BoatIntro::walk() {
    character_->resume();
    if (!slideSound_.isPlaying()) slideSound_.start("boatSlide", 1);
}

void BoatIntro::rest() {
    // Also guards the jump: the push that launches has just set this timer, but launch stops the
    // sliding sound, so the timer finds nothing playing and leaves the hero's animation alone.
    if (!slideSound_.isPlaying()) return;
    slideSound_.stop();
    character_->pause();
}

void BoatIntro::launch() {
    app.sounds.play_sound("boatWater");
    slideSound_.stop();
    // Without this, the next touch would find the boat still past the mark and launch it again.
    pushing_.cancel();
    boatGroup_->tween({.x = boatGroup_->x + 60, .rotation = -10}, 1000ms);

    character_->setPose("jump", Start::now, Play::once);
    character_->setSpeed(0.7);
    character_->tween({.x = character_->x + 40, .y = character_->y - 30}, 200ms).delay(300ms).then([this] {
        jumpIn();
        depart();
    });
}

void BoatIntro::jumpIn() {
    characterMask_->insertInPlace(*character_);
    // The target is worked out after the move into the mask, so it is counted in the mask's
    // coordinates.
    character_->tween({.x = character_->x + 40, .y = character_->y + 30, .rotation = 0}, 300ms).then([this] {
        character_->setPose(POSE_IDLE);
    });
}

void BoatIntro::depart() {
    // The fall in jumpIn also takes 300 ms, so the engine starts as he lands. The timer is kept so
    // that onEndGame can cancel it.
    engineStart_ = after(300ms, [this] { app.sounds.play_sound("intro-engine", 1); });
    boatGroup_->tween({.x = boatGroup_->x + 350}, 2000ms).delay(300ms).then([this] {
        // A player who has given up is already leaving by another way, so the mission must not be
        // opened too.
        if (!hud_->isGivenUp()) endGameSafe("boatMinigame");
    });
}

void BoatIntro::onEndGame(const std::string&) {
    // The sounds stop here and not when the scene is gone, so nothing may start one under the cover.
    pushing_.cancel();
    engineStart_.cancel();
    // The idle timer may still be pending, but it starts no sound, and with the slide stopped it
    // does nothing.
    slideSound_.stop();
    app.sounds.stop(1, true);
}

}  // namespace ashvolo::boat
