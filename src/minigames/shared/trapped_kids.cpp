/*
 * Shuffles the kids' skins and plays their voices, the sad ones spaced out by a countdown.
 */
#include "minigames/shared/trapped_kids.hpp"

#include "core/common.hpp"
#include "toolkit/spine_character.hpp"

namespace ashvolo {
namespace {

constexpr std::array sadSounds{"kidSad1", "kidSad2", "kidSad3"};
constexpr std::array savedSounds{"kidSaved1", "kidSaved2"};
constexpr std::chrono::seconds longestPause = 25s;

}  // namespace

KidDresses::KidDresses(App& app) : skins_(common::randomizeTable(app, kidSkins)) {}

void SadSounds::update(double dt, bool isAnyKidLeft) {
    if (isAnyKidLeft && hasReached(0s, timeToKidSound_)) {
        Random& random = app_.engine.random;
        app_.sounds.play_sound(random.pick(sadSounds));
        // With a shortest pause of 10 s, the next moan is due after 10 to 25 whole seconds.
        timeToKidSound_ = random.integer(shortestPause_.count(), longestPause.count()) * 1s;
    }
    // This also runs while no kid is left, so the countdown can pass zero without a sound.
    timeToKidSound_ -= dt * 1s;
}

void playKidSaved(App& app) {
    app.sounds.play_sound(app.engine.random.pick(savedSounds));
}

}  // namespace ashvolo
