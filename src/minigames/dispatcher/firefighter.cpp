/*
 * Plays one visit as a chain in which each step starts the next: send() dresses the skeleton and
 * walks it in, the end of that walk brings the thumbs-up, a timer starts the run, and the end of
 * the run fades the bell. The two callbacks tell the owner when the middle and the end are
 * reached.
 */
#include "minigames/dispatcher/firefighter.hpp"

#include "core/constants.hpp"

namespace ashvolo::dispatcher {
namespace {

constexpr int outfitsPerGender = 3;
constexpr double entranceX = 600, thumbsUpX = 400, exitX = -300;
constexpr double halfWidth = 60;
constexpr Duration walkTime = 1500ms, thumbsUpTime = 1500ms, runTime = 2000ms, bellFade = 2000ms;

/// Never the first row, which is the everyday piece.
const std::string& drawUniform(Random& random, const std::vector<WardrobeItem>& pieces) {
    // Needs at least two pieces: of four, it draws from 1 to 3.
    return pieces[random.integer(1, static_cast<int>(pieces.size()) - 1)].skin;
}

}  // namespace

Firefighter::Firefighter(App& app) : SpineCharacter(app), bell_(app.sounds) {
    // The six outfits are drawn independently, so two of them can be alike.
    moveTo({exitX, 230});
    for (const Gender gender : {Gender::boy, Gender::girl})
        for (int i = 0; i < outfitsPerGender; ++i)
            characterSkins_.push_back({gender, drawUniform(engine.random, constants::helmetsOf(gender)),
                                       drawUniform(engine.random, constants::suitsOf(gender))});
}

void Firefighter::send() {
    bell_.start("bell", 0.5);
    const Outfit& outfit = engine.random.pick(characterSkins_);
    setGender(outfit.gender);
    skeleton->setToSetupPose();
    setSkin(outfit.suit, outfit.helmet);

    // With the screen's right edge at 520 he starts at 600; with it at 580, at 640.
    x = std::max(entranceX, engine.screen.right() + halfWidth);  // Out of sight on the widest screens too.
    setPose(POSE_WALKING);
    tween({.x = thumbsUpX}, walkTime).then([this] { giveThumbsUp(); });
}

void Firefighter::giveThumbsUp() {
    setPose(POSE_THUMBS_UP, Start::now, Play::once);
    onThumbsUp();
    after(thumbsUpTime, [this] { runOff(); });
}

void Firefighter::runOff() {
    setPose(POSE_RUNNING);
    tween({.x = exitX}, runTime, easing::inSine).then([this] {
        bell_.fade(0, bellFade);
        // Waits as long as the fade lasts, so that stop() doesn't cut the bell short.
        after(bellFade, [this] {
            bell_.stop();
            onGone();
        });
    });
}

}  // namespace ashvolo::dispatcher
