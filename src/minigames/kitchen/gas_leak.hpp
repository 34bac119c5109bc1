// The gas that hisses from the pipe above the counter, and the valve in a cupboard that shuts it off.
#pragma once

#include "minigames/kitchen/cupboard.hpp"
#include "minigames/shared/sound_loop.hpp"
#include "platform/display/emitter.hpp"

namespace ashvolo::kitchen {

class GasLeak : public Group {
public:
    /// Puts the valve into `cupboard`.
    GasLeak(App& app, const Cupboard& cupboard, Callback onClosed);

    Node& valve() const { return *gasValve_; }
    /// True until someone starts to turn the valve.
    bool isOpen() const { return static_cast<bool>(valveTaps_); }
    bool canBeClosed() const { return isOpen() && cupboard_.state() == DoorState::open; }
    bool isSmokeOut() const { return !cloud_->isEmitting(); }

    void wobbleValve();
    void turnValve();
    void stopSmoke();

private:
    App& app_;
    const Cupboard& cupboard_;
    Callback onClosed_;
    Handle<Emitter> cloud_, jet_;
    Handle<Image> gasValve_;
    Listener valveTaps_;
    SoundLoop hiss_;
};

/// Covers the crack in the pipe of a kitchen that has no leak.
void addPipePatch(Group& room);

}  // namespace ashvolo::kitchen
