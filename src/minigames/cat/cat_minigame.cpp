/*
 * Runs the chase: a tick moves the ladder towards the finger, lets the cat decide, sends the
 * climber after it and tests for a catch. While he carries a cat down the chase pauses, though the
 * next cat already waits in the tree.
 */
#include "minigames/cat/cat_minigame.hpp"

#include "core/constants.hpp"

namespace ashvolo::cat {
namespace {

constexpr double catchDistance = 25;

}  // namespace

CatMinigame::CatMinigame(App& app) : GameScene(app, SceneTraits::mission(constants::screens::cat)) {
    engine.random.shuffle(colours_);
    app.sounds.play_sound("catTrees", {}, forever);

    game->addImage("images/cats-bcg.png", {704, 360}, Screen::center);
    touchPad_ = game->add<TouchPad>();
    const auto catsGroup = game->addGroup();
    cat_ = catsGroup->add<Cat>(app, colours_.front());
    ladder_ = game->add<Ladder>(app);

    hud_ = addHud();
    hud_->progressBar->isVisible = true;
    hud_->progressBar->layAcrossTheTop();
}

void CatMinigame::tick(double dt) {
    // Taken before the ladder moves, so the cat's decision and the catch test use the same point.
    const Point climberPosition = ladder_->climber->toStage();
    ladder_->follow(touchPad_->finger());
    if (cat_) cat_->update(dt, climberPosition);
    if (!ladder_->climber->hasCat()) chaseCat(climberPosition);
    ladder_->update(dt);
}

void CatMinigame::chaseCat(Point climberPosition) {
    if (!cat_ || !cat_->isVisible) return ladder_->climber->rest();
    ladder_->climber->climbTowards(cat_->position());
    if (cat_->canBeCaught() && distance(climberPosition, cat_->position()) < catchDistance) catchCat();
}

// The coat is read before comeBack() changes it, and the count is captured by value, so the basket
// and the bar show the cat that was carried: the third catch sets 3 / 5 = 0.6.
void CatMinigame::catchCat() {
    const std::string colour = cat_->colour();
    cat_->beCaught();
    const int caughtCats = cat_->caughtCats();
    if (caughtCats < catsToCatch)
        cat_->comeBack(colours_[caughtCats], ladder_->climber->toStage());
    else
        cat_.remove();

    ladder_->climber->carryDown(colour, [this, colour, caughtCats] {
        ladder_->putInBasket(colour);
        hud_->progressBar->setProgress(static_cast<double>(caughtCats) / catsToCatch);
        if (caughtCats == catsToCatch) hud_->showCompletePopup();
    });
}

}  // namespace ashvolo::cat
