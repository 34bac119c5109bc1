// A developer's demonstration of the scene object: a toy that turns, can be dragged, and freezes when the
// game is paused. Nothing in the game leads here: `simulator --window --scene scene_demo`.
#pragma once

#include "toolkit/game_scene.hpp"

namespace ashvolo::developer {

class SceneDemo final : public GameScene {
public:
    explicit SceneDemo(App& app);

    void onBackButtonPressed() override { goHome(); }

private:
    void addBar(Group& layer);
    void goHome();
};

}  // namespace ashvolo::developer
