// What happens at the desk is counted under the scene's name.
#pragma once

#include "toolkit/screen_hooks.hpp"

namespace ashvolo::dispatcher {

inline void logEvent(App& app, const std::string& action, const std::string& label) {
    commonUI::logEvent(app, "dispatcherMinigame", action, label);
}

}  // namespace ashvolo::dispatcher
