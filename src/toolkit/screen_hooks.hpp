// Where the scenes report what the player sees and does, and the game's one rule for interruptions.
#pragma once

#include "core/app.hpp"

namespace ashvolo::commonUI {

/// On arriving at the hub from anywhere but the wardrobe, opens the rate dialog if it is due, and asks
/// for an interstitial otherwise.
void showScreen(App& app, const std::string& name);
void hideScreen(App& app, const std::string& name);

/// The value reaches the debug log only.
void logEvent(App& app, const std::string& category, const std::string& action, const std::string& label,
              std::optional<int> value = {});

}  // namespace ashvolo::commonUI
