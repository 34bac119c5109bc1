// The living-room mission: find the key, unlock the fuse box and cut the power, put out the fire, and lead
// five kids out of the dark with the flashlight.
#pragma once

#include "minigames/livingroom/drawer_key.hpp"
#include "minigames/livingroom/electricity.hpp"
#include "minigames/livingroom/shelf.hpp"
#include "toolkit/fire.hpp"
#include "toolkit/game_scene.hpp"
#include "toolkit/hints.hpp"

namespace ashvolo::livingroom {

class LivingroomMinigame final : public GameScene {
public:
    explicit LivingroomMinigame(App& app);

private:
    void tick(double dt) override;
    void onEndGame(const std::string& nextScene) override;

    void addDrawerTable(Group& room);
    void addPainting(Group& room);
    void addFire(Group& room);

    void takeKey();
    void cutThePower();
    void updateFire(double dt);
    void putOutFire();
    void showNextHint();
    void checkWinGame();
    void removeFlashlightAndProgressBar();

    Handle<Image> cabinet_;
    Handle<FuseBox> fuseBox_;
    Handle<Kids> kids_;
    Handle<DrawerKey> drawerKey_;
    Handle<Electricity> electricity_;  ///< Gone once the power is off.
    Handle<Group> night_;
    Handle<Fire> fire_;  ///< Gone once it is out.
    Handle<Shelf> shelf_;
    Handle<Hud> hud_;
    SoundLoop fireSound_;
    Hints hints_;
};

}  // namespace ashvolo::livingroom
