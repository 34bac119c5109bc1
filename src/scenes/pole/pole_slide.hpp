// The slide down the fire pole: five tools rise past the hero, and a tap on either half of the screen swings
// him to that side to catch them. A tool that is missed comes round again.
#pragma once

#include "scenes/pole/slider.hpp"
#include "toolkit/game_scene.hpp"

namespace ashvolo::pole {

class RisingTool;

class PoleSlide final : public GameScene {
public:
    explicit PoleSlide(App& app);

private:
    void tick(double dt) override;
    void onEndGame(const std::string& nextScene) override;

    void spawnTools();
    void onContact(const Collision& collision);
    void collect(RisingTool& tool);
    void bringBackMissedTools();
    void slideOut();

    Handle<Image> stripe_;
    Handle<Slider> hero_;
    Handle<Group> tools_;  ///< Until they have reached his hand.
    Handle<Hud> hud_;
    Channel bellChannel_;  ///< The hub's alarm, taken over, and handed on only to the garage.
    int collectedItems_ = 0;
    bool isComplete_ = false;
};

}  // namespace ashvolo::pole
