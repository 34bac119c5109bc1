// The second half of the house fire: the firefighter runs to the hydrant, and the player aims the hose.
#pragma once

#include "minigames/house/fires.hpp"
#include "minigames/house/phase_game.hpp"
#include "minigames/house/stream.hpp"
#include "minigames/shared/touch_pad.hpp"

namespace ashvolo::house {

class FirefightingGame : public PhaseGame {
public:
    FirefightingGame(App& app, Fires& fires, ProgressBar& progressBar);

    void startIntroAnimation() override;
    void tick(double dt) override;

private:
    void addFirefighter(App& app);
    void connectHose();
    void soundWater(const Touch& touch);
    void updateFires();
    void updateAim();
    void updateFirefighter(double dt);

    Fires& fires_;
    ProgressBar& progressBar_;

    Handle<TouchPad> touchPad_;
    Handle<Image> hydrantHose_;
    Handle<SpineCharacter> firefighter_;
    Handle<Stream> stream_;

    Point hose_{200, 300};  ///< The stream's target, which trails the finger.
    SoundLoop waterFlow_;
};

}  // namespace ashvolo::house
