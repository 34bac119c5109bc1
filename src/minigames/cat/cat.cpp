/*
 * Plays a shy cat by means of a timer and random choices. update() advances the animation and
 * counts down; at zero it sets the next wait and lets decide() start a hide or, for a hidden cat,
 * perhaps show it again. The hide ends in the animation's completion callback, which makes the cat
 * invisible and counts the miss that lengthens later waits. After a catch the same object goes on:
 * beCaught() first, then comeBack() with the next coat.
 */
#include "minigames/cat/cat.hpp"

#include "toolkit/particles.hpp"
#include "toolkit/spine_character.hpp"

namespace ashvolo::cat {
namespace {

/// Where its paws can be. The background has a branch under each.
constexpr std::array<Point, 15> treePositions{{
    {60, 170},
    {20, 120},
    {10, 200},
    {90, 115},
    {250, 207},
    {160, 197},
    {300, 175},
    {260, 123},
    {150, 93},
    {345, 171},
    {430, 110},
    {440, 145},
    {470, 168},
    {405, 200},
    {355, 133},
}};
constexpr int lastPosition = treePositions.size() - 1;

// Seconds between decisions. Every hide slows the cat down, so that any child catches it in the end.
constexpr double shortestEscapeTime = 0.9, longestEscapeTime = 2;
constexpr double timePerMiss = 0.3, mostTimeForMisses = 2;

// Distances from the climber. Far off he is no threat, and close by it is too late to flee.
constexpr double alarmDistance = 150, corneredDistance = 65, safeDistance = 100;

int getIndexOfDistantPosition(Point climber) {
    const auto farthest =
        std::ranges::max_element(treePositions, {}, [&](Point branch) { return distance(branch, climber); });
    return static_cast<int>(farthest - treePositions.begin());
}

File partImage(const std::string& name) {
    return "images/spine/cat/" + name + ".png";
}

}  // namespace

// state_ is built from *skeleton_, and previousPosition_ copies currentPosition_, so the order in
// which the header declares these members matters.
Cat::Cat(App& app, std::string_view colour)
    : Group(app.engine),
      app_(app),
      skeleton_(add<Skeleton>(loadSkeleton(app, "spine/cat.json", 0.159), partImage)),
      state_(*skeleton_),
      currentPosition_(engine.random.integer(0, lastPosition)),
      previousPosition_(currentPosition_) {
    skeleton_->setSkin(colour);
    moveTo(treePositions[currentPosition_]);
    isVisible = false;
    resetTimer();
    // Other animations complete too, the tail's among them, so the flag picks out the hide.
    state_.onComplete = [this] {
        if (!animatingHide_) return;
        isVisible = animatingHide_ = false;
        ++missedCats_;
    };
}

// With none caught and no misses the wait is 2 s. With four caught the share left is 1/5, so it is
// 0.9 + 0.2 * 1.1 = 1.12 s. Three misses add 0.9 s, and from the seventh on the addition stays at
// 2 s.
void Cat::resetTimer() {
    const double shareLeft = static_cast<double>(catsToCatch - caughtCats_) / catsToCatch;
    timeToEscape_ = std::lerp(shortestEscapeTime, longestEscapeTime, shareLeft) +
                    std::min(missedCats_ * timePerMiss, mostTimeForMisses);
}

void Cat::update(double dt, Point climber) {
    state_.advance(dt);
    timeToEscape_ -= dt;
    if (timeToEscape_ > 0) return;
    resetTimer();
    decide(climber);
}

void Cat::decide(Point climber) {
    const double gap = distance(position(), climber);
    if (!isVisible) {
        if (engine.random.oneIn(2)) showElsewhere(climber);
    } else if (gap >= corneredDistance && gap <= alarmDistance && !animatingHide_) {
        hide();
    }
}

void Cat::showElsewhere(Point climber) {
    isVisible = true;
    // Where it finds no other branch it sits up on this one.
    state_.setAnimation("tail1", true);
    // One random draw for each reach, from a range that widens around the current branch: from
    // branch 3 a reach of 4 draws from 0 to 7. A draw too near the climber, on the current branch
    // or on the one before it is dropped, and the next reach tries again.
    for (int reach = 2; reach <= lastPosition; ++reach) {
        const int index = engine.random.integer(std::max(0, currentPosition_ - reach),
                                                std::min(lastPosition, currentPosition_ + reach));
        const bool isSafe = distance(treePositions[index], climber) > safeDistance;
        if (isSafe && index != previousPosition_ && moveToPosition(index)) break;
    }
    state_.advance(0);
}

void Cat::hide() {
    animatingHide_ = true;
    skeleton_->setToSetupPose();
    state_.setAnimation("cat-disapear", false);
    particles::spawnLeafParticles("leaf.png", *parent(), {x, y - 25}, {8, 8});
    state_.advance(0.01);
}

bool Cat::moveToPosition(int index) {
    if (index == currentPosition_) return false;
    previousPosition_ = currentPosition_;
    currentPosition_ = index;
    moveTo(treePositions[index]);
    state_.setAnimation("cat-appear", false);
    state_.addAnimation("tail1", true);
    if (engine.random.oneIn(3)) meow();
    return true;
}

void Cat::meow() {
    app_.sounds.play_sound(engine.random.oneIn(2) ? "catchCat1" : "catchCat2");
}

void Cat::beCaught() {
    isVisible = false;
    ++caughtCats_;
    missedCats_ = 0;
    meow();
}

// isVisible is still false from beCaught(), so the cat shows itself only when decide() chooses so,
// 2 s from now at the earliest.
void Cat::comeBack(std::string_view colour, Point climber) {
    moveToPosition(getIndexOfDistantPosition(climber));
    timeToEscape_ = engine.random.integer(2, 3);
    skeleton_->setSkin(colour);
}

}  // namespace ashvolo::cat
