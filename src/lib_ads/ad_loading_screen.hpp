// The black cover that hides the game, notch and all, while a full-screen ad comes up. It never stays long.
#pragma once

#include "platform/display/group.hpp"

namespace ashvolo {

class AdLoadingScreen : public Group {
public:
    explicit AdLoadingScreen(Engine& engine);
};

}  // namespace ashvolo
