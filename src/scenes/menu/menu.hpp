// The home screen: the title, two firefighters, Play, the sound switch and the parents' corner.
#pragma once

#include "toolkit/game_scene.hpp"

namespace ashvolo {
class Promotion;
}

namespace ashvolo::menu {

class Menu final : public GameScene {
public:
    Menu(App& app, Promotion& promotion);

    void show(ScenePhase phase) override;

private:
    void tick(double dt) override;
    void onRemove() override;

    void addPlayButton();
    Handle<SpineCharacter> addFirefighter(Gender gender, const std::string& helmet, Point position);
    void addShelf();
    void addTruckLight();
    void addCrossPromotion();
    void addVersionText();

    Promotion& promotion_;
    Handle<SpineCharacter> girl_, boy_;
};

}  // namespace ashvolo::menu
