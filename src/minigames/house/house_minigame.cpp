/*
 * Holds what both halves of the mission share, namely the scenery, the fires and the HUD, and runs
 * one half at a time through `minigame_`. Each tick first checks whether the current stage is
 * done, then moves the trees and the running half. `stage_` goes only forward, from the net to the
 * hose to the end.
 */
#include "minigames/house/house_minigame.hpp"

#include "core/constants.hpp"
#include "minigames/house/firefighting_game.hpp"

namespace ashvolo::house {
namespace {

SceneTraits traits() {
    SceneTraits traits = SceneTraits::mission(constants::screens::house);
    traits.music = SceneTraits::Music::lowUntilExit;
    traits.keepsTweens = true;
    traits.exitCheck = SceneTraits::ExitCheck::afterTick;
    return traits;
}

}  // namespace

HouseMinigame::HouseMinigame(App& app) : GameScene(app, traits()) {
    engine.physics.setGravity({0, 9});
    sky_ = game->add<Sky>();
    house_ = game->add<CountryHouse>();
    // The fires burn behind the net game too, but grow only once the hose game calls grow().
    fires_ = game->add<Fires>(app);

    const auto truck = game->add<Truck>();
    truck->moveTo({450, 237});
    truck->setScale(0.6);
    truck->enableLights(true);

    hud_ = addHud();
    hud_->progressBar->isVisible = true;
    jumpingGame_ = game->add<JumpingGame>(app, *house_, *truck, *hud_->progressBar);
    start(jumpingGame_);
}

void HouseMinigame::start(Handle<PhaseGame> phase) {
    minigame_.remove();
    minigame_ = phase;
    // A new phase is added in front of the HUD, so the HUD is raised again.
    hud_->toFront();
    minigame_->startIntroAnimation();
}

void HouseMinigame::tick(double dt) {
    sky_->update(dt);
    startNextGameIfDone();
    house_->swayTrees();
    minigame_->tick(dt);
}

void HouseMinigame::startNextGameIfDone() {
    if (stage_ == Stage::net && jumpingGame_->savedKids() == JumpingGame::savedKidsCount) {
        // Set before the net walks off, or the next tick would start the outro once more.
        stage_ = Stage::hose;
        jumpingGame_->startOutroAnimation([this] {
            // The walk takes three seconds, and the game may have ended by then.
            if (!gameEnded()) start(game->add<FirefightingGame>(app, *fires_, *hud_->progressBar));
        });
    } else if (stage_ == Stage::hose && fires_->areOut()) {
        stage_ = Stage::complete;
        hud_->showCompletePopup();
    }
}

void HouseMinigame::onEndGame(const std::string& /*nextScene*/) {
    fires_->stopSound();
}

}  // namespace ashvolo::house
