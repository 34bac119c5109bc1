/*
 * Gives the scene two ways out, both through endGameSafe: a home button, and a confirm button for
 * "boatMinigame" that stays hidden until showCompletedButton.
 */
#include "scenes/developer/template_game.hpp"

namespace ashvolo::developer {

TemplateGame::TemplateGame(App& app)
    : GameScene(app, {.backTo = "office", .exit = SceneTraits::Exit::immediate, .stopsSounds = true}) {
    commonUI::homeButton(app, *game, [this] { endGameSafe(); });
    nextButton_ = commonUI::confirmButton(app, *game, [this] { endGameSafe("boatMinigame"); });
    nextButton_->isVisible = false;
}

}  // namespace ashvolo::developer
