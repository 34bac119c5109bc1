// The kitchen mission: put out each fire with the right tool, shut off the gas, chop the beams away and
// find the kids.
#pragma once

#include "minigames/kitchen/hand.hpp"
#include "minigames/kitchen/shelf.hpp"
#include "minigames/kitchen/tasks.hpp"
#include "toolkit/game_scene.hpp"
#include "toolkit/hints.hpp"

namespace ashvolo::kitchen {

class KitchenMinigame : public GameScene {
public:
    explicit KitchenMinigame(App& app) : KitchenMinigame(app, drawLevel(app.engine.random)) {}
    KitchenMinigame(App& app, const KitchenConfiguration& mission);

private:
    void tick(double dt) override;
    void showNextHint();
    void showCupboardHint();
    void checkWinGame();

    Handle<Room> room_;
    Handle<ShelfTools> tools_;
    Handle<Hud> hud_;
    Hand hand_;
    Hints hints_;
    SadSounds sadSounds_;
    Tasks tasks_;
};

}  // namespace ashvolo::kitchen
