// The two ways a mission ends: the popup that celebrates and pays, and the one for giving up.
#pragma once

#include "toolkit/buttons.hpp"
#include "toolkit/coins_view.hpp"
#include "toolkit/spine_character.hpp"

namespace ashvolo {

/// The darkened screen, and the player's figure that rises into it. Hidden, and empty, until it is shown.
class MissionPopup : public Group {
public:
    MissionPopup(App& app, Callback onEnd);

    /// Has no effect a second time.
    void show();

protected:
    virtual void play() = 0;
    void raiseCharacter(double x, double xScale, Callback onArrived);

    App& app_;
    Callback onEnd_;
    Handle<SpineCharacter> character_;
};

/// Pays one coin and one solved mission, and ends when its tick is pressed.
class CompletePopup final : public MissionPopup {
public:
    using MissionPopup::MissionPopup;

private:
    void play() override;
    void flyCoin();
    void pay();
    void endIfDone();

    Handle<CoinsView> coinsView_;
    Handle<PopButton> confirmButton_;
    bool isConfirmed_ = false, hasTimePassed_ = false;
};

/// Shrugs, and ends by itself.
class FailedPopup final : public MissionPopup {
public:
    using MissionPopup::MissionPopup;

private:
    void play() override;
};

}  // namespace ashvolo
