// The overlay of every mission: the close button that gives it up, the progress bar, the two popups that
// end it, and the black cover.
#pragma once

#include "toolkit/mission_popups.hpp"
#include "toolkit/progress_bar.hpp"
#include "toolkit/transition_view.hpp"

namespace ashvolo {

class Hud : public Group {
public:
    /// `onEnd` runs when either popup is over.
    Hud(App& app, Callback onEnd);

    /// Hidden until a scene shows it.
    Handle<ProgressBar> progressBar;
    /// Fades out as the HUD is built.
    Handle<TransitionView> transitionView;

    /// A mission ends only one way: the popup that opens first keeps the other shut.
    void showCompletePopup();
    bool isComplete() const { return completePopup_->isVisible; }
    bool isGivenUp() const { return failedPopup_->isVisible; }

private:
    void onRemove() override;
    void giveUp();

    App& app_;
    Handle<CompletePopup> completePopup_;
    Handle<FailedPopup> failedPopup_;
};

}  // namespace ashvolo
