// Writes a rig as the skeleton file that the game reads: y up, angles counter-clockwise.
#pragma once

#include <string>

#include "assets/rigs/rig.hpp"

namespace rigs {

std::string exportSkeleton(const Rig& rig);

}  // namespace rigs
