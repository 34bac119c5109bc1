// The first half of the house fire: kids come to the windows one after another, and each jumps once the
// net has waited beneath for a second.
#pragma once

#include <deque>

#include "minigames/house/country_house.hpp"
#include "minigames/house/kid.hpp"
#include "minigames/house/net.hpp"
#include "minigames/house/phase_game.hpp"
#include "minigames/shared/touch_pad.hpp"
#include "toolkit/truck.hpp"

namespace ashvolo::house {

class JumpingGame : public PhaseGame {
public:
    static constexpr int savedKidsCount = 5;

    JumpingGame(App& app, CountryHouse& house, Truck& truck, ProgressBar& progressBar);

    int savedKids() const { return savedKids_; }

    /// The truck drives up, then the carriers walk in.
    void startIntroAnimation() override;
    void startOutroAnimation(Callback onGone);
    void tick(double dt) override;

private:
    void addJumpDetector();
    void createKid(std::string_view skin);
    void onKidCollision(Kid& kid, const Collision& collision);
    void catchKid(Kid& kid);

    void trySpawning();
    std::optional<int> getFreeWindowPosition();
    void spawnKid(int windowIndex);
    void poolKidsOffStage();
    void updateJump(double dt);

    App& app_;
    CountryHouse& house_;
    Truck& truck_;
    ProgressBar& progressBar_;

    Handle<TouchPad> touchPad_;
    Handle<Net> player_;
    Handle<Node> jumpDetector_;

    std::vector<Handle<Kid>> kids_;  ///< Those in play.
    std::deque<Handle<Kid>> unusedKids_;
    int savedKids_ = 0;

    Handle<Kid> jumpingObject_;  ///< The kid above the net.
    double elapsedJumpDetectorTime_ = 0;

    std::array<bool, CountryHouse::windowCount> occupiedWindows_{};
    int lastWindowPosition_ = 0;
    double elapsedSpawnTime_;  ///< Seconds until the next kid may come.
};

}  // namespace ashvolo::house
