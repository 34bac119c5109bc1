// The more-games button in the corner of the home screen. The remote configuration switches it on and off,
// and it wears a badge while there are games that the player has not seen.
#pragma once

#include "core/app.hpp"

namespace ashvolo::crosspromo {

class LibCrosspromoV3;

class CrosspromoButton : public Group {
public:
    enum class Art { plain, mini };

    CrosspromoButton(App& app, LibCrosspromoV3& crosspromo, Art art);

private:
    void touch(const Touch& touch);
    void remote_config_event();
    void new_crosspromo_apps(bool status);
    void onRemove() override;

    App& app_;
    LibCrosspromoV3& crosspromo_;
    Art art_;
    Handle<Image> button_, exclamation_;
    bool isOn_;  ///< Already false while it shrinks away.
    bool enabled_ = true;
};

}  // namespace ashvolo::crosspromo
