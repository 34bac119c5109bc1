/*
 * Logs screen changes and events, and decides on entering a screen whether to interrupt the player
 * with a rate dialog or an advertisement.
 */
#include "toolkit/screen_hooks.hpp"

#include "core/common.hpp"

namespace ashvolo::commonUI {

void showScreen(App& app, const std::string& name) {
    common::print(app, "Showing screen:{}", name);
    app.utils.analytics.logScreen(name);

    const Scenes& scenes = app.engine.scenes;
    // Both names come from the scene manager, not from `name`, so it must already have switched
    // when this is called.
    if (scenes.currentName() != "office" || scenes.previousName() == "wardrobe") return;
    app.utils.rating.showRateDialog = true;
    // An opened dialog ends the matter, so the player never gets both.
    if (app.utils.rating.rateDialog()) return;
    common::print(app, "Show interstitial");
    if (app.lib_ads) app.lib_ads->show_interstitial("change_scene", false, true);
}

void hideScreen(App& app, const std::string& name) {
    common::print(app, "Hiding screen:{}", name);
}

void logEvent(App& app, const std::string& category, const std::string& action, const std::string& label,
              std::optional<int> value) {
    common::print(app, "GA EVENT cat:{} action:{} label:{} value:{}", category, action, label,
                  value ? std::to_string(*value) : "nil");
    app.utils.analytics.logEvent(category, action, label);
}

}  // namespace ashvolo::commonUI
