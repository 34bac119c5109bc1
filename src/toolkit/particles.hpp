// Short bursts made of ordinary pictures and tweens. Each clears up after itself and returns the number of
// its pieces; `image` is under the image folder.
#pragma once

#include "platform/display/group.hpp"

namespace ashvolo::particles {

int spawnLeafParticles(const std::string& image, Group& parent, Point at, Size size);
/// Sparks glow: they add their light to what lies beneath.
int spawnSparks(const std::string& image, Group& parent, Point at, Size size);
int spawnStars(Group& parent, Point at);

/// The stars that rise across the whole screen behind a completed mission. They stay with their parent.
void spawnStarShower(Group& parent);

}  // namespace ashvolo::particles
