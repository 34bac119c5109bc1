// The rattle of a door, a drawer or a valve that will not give.
#pragma once

#include "platform/display/node.hpp"

namespace ashvolo {

/// Leaves the object upright.
void wobble(Node& object);

}  // namespace ashvolo
