/*
 * Turns a press of the back key into the first action that applies: hide the open dialog, let the
 * scene handle it, go to the home scene, or ask whether to quit. The dialog and the key block are
 * read from the App at each event. A release is consumed but does nothing.
 */
#include "app/back_key.hpp"

#include "app/scene_list.hpp"
#include "toolkit/screen_hooks.hpp"

namespace ashvolo {
namespace {

// The place of "Yes", counted from one; it must stay first in both lists below.
constexpr int yesButton = 1;

Alert exitQuestion(const LanguageTable* language) {
    if (!language) return {"Confirmation", "Do you really want to exit?", {"Yes", "No"}};
    return {std::string(language->native_confirm),
            std::string(language->native_do_exit),
            {std::string(language->native_yes), std::string(language->native_no)}};
}

}  // namespace

BackKey::BackKey(App& app) : Owner(app.engine), app_(app) {
    onKey([this](const KeyEvent& key) { return handle(key); });
}

bool BackKey::handle(const KeyEvent& key) {
    if (app_.KEY_EVENT_BLOCKED) {
        engine.print("MAIN: KEY_EVENT_BLOCKED");
        return false;
    }
    if (!engine.device.isBackKey(key)) return false;
    if (key.phase == KeyPhase::down) goBack();
    // Both phases are consumed, or the system would close the application by itself.
    return true;
}

void BackKey::goBack() {
    const Handle<Scene> scene = engine.scenes.current();
    if (app_.dialog) {
        engine.print("BACK BUTTON dialog");
        // The handle is emptied before hide(), so a second press no longer finds this dialog.
        std::exchange(app_.dialog, {})->hide();
    } else if (scene && scene->handlesBackButton()) {
        engine.print("BACK BUTTON scene ");
        commonUI::logEvent(app_, engine.scenes.currentName(), "buttonPress", "hardwareBack");
        scene->onBackButtonPressed();
    } else if (engine.scenes.currentName() != homeScene) {
        engine.scenes.gotoScene(homeScene, app_.nextSceneEffect());
    } else {
        askToQuit();
    }
}

void BackKey::askToQuit() {
    // An empty answer compares unequal to `yesButton`, so the game goes on.
    engine.alerts.show(*this, exitQuestion(app_.curr_lang), [this](std::optional<int> button) {
        if (button == yesButton) engine.host.quit();
    });
}

}  // namespace ashvolo
