// The gas that hisses from the pipe above the counter, and the valve in a cupboard that shuts it off.
#pragma once

#include "minigames/kitchen/cupboard.hpp"
#include "minigames/shared/sound_loop.hpp"
#include "platform/display/emitter.hpp"

namespace ashvolo::kitchen {

/// The valve is turned first, and the smoke stops when the wrench has done.
enum class LeakState { open, closing, closed };

class GasLeak : public Group {
public:
    /// Puts the valve into `cupboard`.
    GasLeak(App& app, const Cupboard& cupboard, Callback onClosed);

    Node& valve() const { return *gasValve_; }
    /// Until someone starts to turn the valve.
    bool isOpen() const { return state_ == LeakState::open; }
    bool canBeClosed() const { return isOpen() && cupboard_.state() == DoorState::open; }
    /// The task is done only now, not while the valve turns.
    bool isSmokeOut() const { return state_ == LeakState::closed; }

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
    LeakState state_ = LeakState::open;
};

/// Covers the crack in the pipe of a kitchen that has no leak.
void addPipePatch(Group& room);

}  // namespace ashvolo::kitchen
