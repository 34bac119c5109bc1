/*
 * Assembles the mission's overlay and steers its endings: the close button only opens the failed
 * popup, and the scene is told to end through onEnd, which both popups receive. The transition
 * view is added last, after everything it has to cover.
 */
#include "toolkit/hud.hpp"

#include "core/common.hpp"
#include "toolkit/screen_hooks.hpp"

namespace ashvolo {

Hud::Hud(App& app, Callback onEnd) : Group(app.engine), app_(app) {
    commonUI::closeButton(app, *this, [this] { giveUp(); });
    progressBar = add<ProgressBar>(app);
    progressBar->isVisible = false;
    completePopup_ = add<CompletePopup>(app, onEnd);
    failedPopup_ = add<FailedPopup>(app, [&app, onEnd] {
        common::print(app, "failed clicked");
        onEnd();
    });
    transitionView = add<TransitionView>(app);
    transitionView->hide();
}

void Hud::showCompletePopup() {
    if (!isGivenUp()) completePopup_->show();
}

void Hud::onRemove() {
    common::print(app_, "Destroying hud");
}

void Hud::giveUp() {
    // Ignored once the mission is given up or complete, so the failed popup cannot follow the
    // other.
    if (isGivenUp() || isComplete()) return;
    commonUI::logEvent(app_, engine.scenes.currentName(), "buttonPress", "back");
    failedPopup_->show();
}

}  // namespace ashvolo
