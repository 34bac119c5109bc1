/*
 * Sets up the leak's smoke, hiss and valve, and takes it through its states: open, then closing in
 * turnValve, then closed in stopSmoke. The two calls come from outside and in that order; the turn
 * does not start the second by itself. The pipe and valve pictures go into the cupboard's own
 * inside group, so they show and hide with its door.
 */
#include "minigames/kitchen/gas_leak.hpp"

#include "minigames/shared/wobble.hpp"
#include "toolkit/pex.hpp"

namespace ashvolo::kitchen {

GasLeak::GasLeak(App& app, const Cupboard& cupboard, Callback onClosed)
    : Group(app.engine),
      app_(app),
      cupboard_(cupboard),
      onClosed_(std::move(onClosed)),
      cloud_(add<Emitter>(pex::load(engine, "particle/smoke2.pex", "images/kitchen-steam-particle.png"))),
      jet_(add<Emitter>(pex::load(engine, "particle/smoke3.pex", "images/kitchen-steam-particle2.png"))),
      hiss_(app.sounds) {
    cloud_->moveTo({125, 108});
    jet_->moveTo({123, 115});
    hiss_.start("gas");

    const Point place{cupboard.door().x + 11, 202};
    cupboard.inside().addImage("images/kitchen-inside-pipe.png", {44, 45}, place);
    gasValve_ = cupboard.inside().addImage("images/kitchen-inside-pipe-ventil.png", {33, 23}, place);
    gasValve_->addBody({.type = BodyType::fixed, .shape = CircleShape{10}, .filter = {.group = -1}});
    valveTaps_ = gasValve_->onTouch(
        Phase::ended, [this] { wobbleValve(); }, Touches::consume);
}

void GasLeak::wobbleValve() {
    app_.sounds.play_sound("valveShake");
    wobble(*gasValve_);
}

void GasLeak::turnValve() {
    // Leaving the open state at once makes canBeClosed false, so a second try can't start another
    // turn.
    state_ = LeakState::closing;
    hiss_.stop();
    app_.sounds.play_sound("closeGas");
    // A tap or a wobble still running would tween the valve against the turn.
    valveTaps_.cancel();
    gasValve_->cancelTweens();
    gasValve_->tween({.rotation = 540}, 2s);
}

void GasLeak::stopSmoke() {
    // Set before the callback, so that isSmokeOut is already true there.
    state_ = LeakState::closed;
    cloud_->stop();
    jet_->stop();
    onClosed_();
}

void addPipePatch(Group& room) {
    room.addRect({5, 3}, {123, 116}, {1, 0.9921, 0.047});
}

}  // namespace ashvolo::kitchen
