// The house fire: first five kids are caught in the net, then three fires are put out with the hose.
#pragma once

#include "minigames/house/fires.hpp"
#include "minigames/house/jumping_game.hpp"
#include "minigames/house/sky.hpp"
#include "toolkit/game_scene.hpp"

namespace ashvolo::house {

class HouseMinigame : public GameScene {
public:
    explicit HouseMinigame(App& app);

private:
    enum class Stage { net, hose, complete };

    void tick(double dt) override;
    void onEndGame(const std::string& nextScene) override;
    void startNextGameIfDone();
    /// Puts `phase` under the HUD, in place of the one before it.
    void start(Handle<PhaseGame> phase);

    Handle<Sky> sky_;
    Handle<CountryHouse> house_;
    Handle<Fires> fires_;
    Handle<Hud> hud_;

    Stage stage_ = Stage::net;
    Handle<JumpingGame> jumpingGame_;
    Handle<PhaseGame> minigame_;
};

}  // namespace ashvolo::house
