// The home screen: the title, two firefighters, Play, the sound switch and the parents' corner.
#pragma once

#include "toolkit/game_scene.hpp"

namespace ashvolo::menu {

class Menu final : public GameScene {
public:
    explicit Menu(App& app);

private:
    void tick(double dt) override;

    void addPlayButton();
    Handle<SpineCharacter> addFirefighter(Gender gender, const std::string& helmet, Point position);
    void addShelf();
    void addTruckLight();
    void addCrossPromotion();
    void addVersionText();
    void offerPrivacyPolicy();

    Handle<SpineCharacter> girl_, boy_;
};

}  // namespace ashvolo::menu
