/*
 * Runs the mission: builds the room, the tools and the hud, drives them frame by frame and gives
 * hints. Changes in the room come back as a call to checkWinGame, which asks tasks_ for the
 * progress and shows it on the bar. Hints go by the room's present state: while beams or fires are
 * left the matching tool bounces, and after that the cupboards are searched from left to right.
 */
#include "minigames/kitchen/kitchen_minigame.hpp"

namespace ashvolo::kitchen {
namespace {

constexpr Point gravity{0, 9};
constexpr Duration firstHint = 5s, hintAfterRelease = 6s;
constexpr std::chrono::seconds shortestMoanPause = 15s;

}  // namespace

KitchenMinigame::KitchenMinigame(App& app, const KitchenConfiguration& mission)
    : GameScene(app, SceneTraits::mission({})),
      room_(game->add<Room>(app, mission, [this] { checkWinGame(); })),
      hints_(firstHint, [this] { showNextHint(); }),
      sadSounds_(app, 0s, shortestMoanPause),
      tasks_(mission) {
    engine.physics.setGravity(gravity);
    addShelfBoard(*game);
    // Comes after the room, because the shelf is stocked from the hazards found in it.
    tools_ = game->add<ShelfTools>(app, *room_);
    for (const auto& tool : tools_->all) {
        hand_.makeDraggable(*tool);
        tool->onGlideBack = [this] { hints_.setHintTime(hintAfterRelease); };
    }
    if (room_->chair) hand_.makeDraggable(*room_->chair);

    hud_ = addHud();
    hud_->progressBar->isVisible = true;
    hud_->progressBar->layAcrossTheTop();
    // A bucket held to the curtains passes in front of the bar.
    game->insert(*hud_->progressBar, game->indexOf(*tools_));
}

void KitchenMinigame::tick(double dt) {
    hand_.update();
    sadSounds_.update(dt, room_->kidsCount() > 0);
    room_->update(dt);
    hints_.updateHints(dt);
}

void KitchenMinigame::showNextHint() {
    if (!hand_.isEmpty()) return;
    // A tool's handle is filled if its hazard existed at the start, so a hazard still counted here
    // means that its tool is there to bounce.
    if (room_->beamsOverTheTable() > 0) return bounceTool(*tools_->axe);
    if (room_->fires->count(Fuel::curtain) > 0) return bounceTool(*tools_->bucket);
    if (room_->fires->count(Fuel::pan) > 0) return bounceTool(*tools_->towel);
    if (room_->fires->count(Fuel::oil) > 0) return bounceTool(*tools_->extinguisher);
    showCupboardHint();
}

void KitchenMinigame::showCupboardHint() {
    for (const auto& cupboard : room_->cupboards) {
        // gasLeak is empty in a room without a valve, so holds() has to be tested first.
        const bool leaks = cupboard->holds() == Inside::valve && room_->gasLeak->isOpen();
        const bool hidesKid = cupboard->holds() == Inside::kid && !cupboard->kidLeft;
        if (leaks && cupboard->state() == DoorState::open) {
            room_->gasLeak->wobbleValve();
            return bounceTool(*tools_->wrench);
        }
        // A locked door gets no hint, as a tap can't open it; the search goes on to the next.
        if ((leaks || hidesKid) && cupboard->state() == DoorState::closed)
            return bounceTool(cupboard->door());
    }
}

void KitchenMinigame::checkWinGame() {
    const double progress = tasks_.progress(*room_);
    // A later change may report full progress again; isComplete keeps the popup from being shown
    // twice.
    if (progress >= 1 && !hud_->isComplete()) hud_->showCompletePopup();
    hud_->progressBar->setProgress(progress);
}

}  // namespace ashvolo::kitchen
