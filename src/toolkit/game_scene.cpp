/*
 * Runs a scene's life from its first step to its removal. endGameSafe() only records where to go;
 * step() notices the request and calls endGame(), which winds the scene down and reaches leave()
 * directly or once the cover is shown.
 */
#include "toolkit/game_scene.hpp"

#include <utility>

#include "core/common.hpp"
#include "toolkit/screen_hooks.hpp"

namespace ashvolo {

using Music = SceneTraits::Music;

GameScene::GameScene(App& app, SceneTraits traits)
    : Scene(app.engine), app(app), game(add<Object>(app)), traits_(std::move(traits)) {
    common::print(app, "Restarting game");
    if (traits_.music != Music::untouched) app.sounds.decreaseMusic();
    onFrame([this] { step(); });
}

Handle<Hud> GameScene::addHud() {
    const auto hud = game->add<Hud>(app, [this] { endGameSafe("office"); });
    cover_ = hud->transitionView;
    return hud;
}

void GameScene::addCover() {
    cover_ = game->add<TransitionView>(app);
    cover_->hide();
}

void GameScene::show(ScenePhase phase) {
    common::print(app, "Scene show");
    if (phase != ScenePhase::did) return;
    isLoaded_ = true;
    if (traits_.screen) commonUI::showScreen(app, *traits_.screen);
}

void GameScene::hide(ScenePhase phase) {
    isLoaded_ = false;
    if (phase == ScenePhase::did && traits_.screen) commonUI::hideScreen(app, *traits_.screen);
}

void GameScene::onBackButtonPressed() {
    // The flag is spent by the first press, so further presses do nothing, nor does one before the
    // scene has fully appeared or after it began to hide.
    if (std::exchange(isLoaded_, false)) endGameSafe(traits_.backTo);
}

void GameScene::endGameSafe(std::optional<std::string> sceneName) {
    if (requestedExit()) return;
    nextScene_ = sceneName.value_or("menu");
    common::print(app, "Ending game safe:{}", *nextScene_);
}

void GameScene::step() {
    using enum SceneTraits::ExitCheck;
    if (hasEnded_) return;
    if (traits_.exitCheck == beforeTick && requestedExit()) return endGame();
    tick(stepSeconds);
    // A request made during the tick above is honoured in the same step here, but waits for the
    // next step under beforeTick.
    if (traits_.exitCheck == afterTick && requestedExit()) endGame();
}

void GameScene::endGame() {
    hasEnded_ = true;
    common::print(app, "Ending game");
    // Cancelled before onEndGame() and the cover, so that tweens started by either of them
    // survive.
    if (!traits_.keepsTweens) forEachInTree([](Node& node) { node.cancelTweens(); });
    onEndGame(*nextScene_);
    if (traits_.music == Music::lowUntilExit) app.sounds.increaseMusic();

    if (traits_.exit == SceneTraits::Exit::covered && cover_)
        cover_->show([this] { leave(); });
    else
        leave();
}

void GameScene::leave() {
    if (traits_.music == Music::lowUntilCovered) app.sounds.increaseMusic();
    const bool isCovered = traits_.exit == SceneTraits::Exit::covered;
    // A covered exit needs no further transition, so it passes an empty effect.
    engine.scenes.gotoScene(*nextScene_, isCovered ? SceneEffect{} : app.nextSceneEffect());
}

void GameScene::onRemove() {
    common::print(app, "Destroying obj");
    // The contents go first, so that nothing they do on their way out can start a sound.
    game->remove();
    if (traits_.stopsSounds) app.sounds.stop(1, true);
}

}  // namespace ashvolo
