// The look and the sound of the fire extinguisher, at rest and spraying. The foam lands on its origin.
#pragma once

#include "core/app.hpp"
#include "minigames/shared/sound_loop.hpp"
#include "platform/display/emitter.hpp"

namespace ashvolo {

class Extinguisher : public Group {
public:
    /// `size` is that of the picture at rest; the foam leaves from `horn`.
    Extinguisher(App& app, Size size, Point horn);

    bool isExtinguishing() const { return isExtinguishing_; }
    // Each does nothing when it is so already.
    void startExtinguishing();
    void stopExtinguishing();

private:
    /// The pictures and the foam follow `isExtinguishing_`.
    void showSpraying();

    App& app_;
    Handle<Emitter> spray_;
    Handle<Image> spraying_, resting_;
    SoundLoop hiss_;
    bool isExtinguishing_ = false;
};

}  // namespace ashvolo
