// The things on the desk that are there only to be played with: a cup, two pencils and the mouse.
#pragma once

#include "core/app.hpp"

namespace ashvolo::dispatcher {

void addProps(App& app, Group& desk);

}  // namespace ashvolo::dispatcher
