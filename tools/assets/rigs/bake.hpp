// Works an animation out frame by frame, so that the game has only straight lines between keys to follow.
#pragma once

#include <vector>

#include "assets/rigs/rig.hpp"

namespace rigs {

/// One bone's departure from its rest, at every frame.
struct BakedBone {
    std::vector<Key> move, scale, turn;
};

/// One entry for each bone of the rig.
std::vector<BakedBone> bake(const Rig& rig, const Animation& animation);

}  // namespace rigs
