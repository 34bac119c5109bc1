// The smallest scene that behaves like a mission, to copy when starting a new one. Nothing in the game leads
// here.
#pragma once

#include "toolkit/game_scene.hpp"

namespace ashvolo::developer {

class TemplateGame final : public GameScene {
public:
    explicit TemplateGame(App& app);

    /// A mission puts its win test here, and opens its HUD's complete popup when the test passes.
    void checkWinGame() {}
    void showCompletedButton() { nextButton_->show(); }

private:
    Handle<PopButton> nextButton_;
};

}  // namespace ashvolo::developer
