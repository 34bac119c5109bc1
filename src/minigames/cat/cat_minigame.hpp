// The tree rescue: the player moves a ladder under five shy cats, one after another.
#pragma once

#include "minigames/cat/cat.hpp"
#include "minigames/cat/ladder.hpp"
#include "minigames/shared/touch_pad.hpp"
#include "toolkit/game_scene.hpp"

namespace ashvolo::cat {

class CatMinigame : public GameScene {
public:
    explicit CatMinigame(App& app);

private:
    void tick(double dt) override;
    void chaseCat(Point climberPosition);
    void catchCat();

    /// In the order in which the cats come, once shuffled.
    std::array<const char*, 6> colours_{"white", "black", "orange", "white", "black", "orange"};

    Handle<TouchPad> touchPad_;
    Handle<Cat> cat_;  ///< Gone after the last catch.
    Handle<Ladder> ladder_;
    Handle<Hud> hud_;
};

}  // namespace ashvolo::cat
