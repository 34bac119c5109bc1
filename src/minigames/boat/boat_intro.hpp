// The prelude of the flood rescue: every drag to the right pushes the boat a little further down the bank,
// until it floats and the hero jumps in and drives off.
#pragma once

#include "minigames/shared/sound_loop.hpp"
#include "toolkit/game_scene.hpp"

namespace ashvolo::boat {

class BoatIntro final : public GameScene {
public:
    explicit BoatIntro(App& app);

private:
    void tick(double dt) override;
    void onEndGame(const std::string& nextScene) override;

    void addBoat();
    void push(const Touch& touch);
    void walk();
    void rest();
    void launch();
    void jumpIn();
    void depart();

    Handle<Group> boatGroup_;
    Handle<SpineCharacter> character_;
    /// What shows of the hero once he stands in the boat.
    Handle<Group> characterMask_;
    Handle<Hud> hud_;

    SoundLoop slideSound_;
    Listener pushing_;
    Timer cancelMovingAndSound_, engineStart_;
    std::optional<double> prevX_;
    int zeroCount_ = 0;  ///< Of the touch events that brought no progress.
};

}  // namespace ashvolo::boat
