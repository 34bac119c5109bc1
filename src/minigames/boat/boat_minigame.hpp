// The flood rescue: the player steers the boat up the river, picks kids up from the flooded houses and lands
// them at the piers, until nine are safe.
#pragma once

#include "minigames/boat/river.hpp"
#include "toolkit/game_scene.hpp"

namespace ashvolo::boat {

class BoatMinigame final : public GameScene {
public:
    explicit BoatMinigame(App& app);

    /// Never true: the mission is won by a landing, not found to be won afterwards.
    bool checkWinGame() const { return false; }

private:
    void tick(double dt) override;

    void onContact(const Collision& collision);
    void dockAt(House& house);
    void board(House& house, Boat::Seat& seat);
    void moorAt(Pier& pier);
    void disembark(const Pier& pier);
    void sendAshore(Kid& kid, const std::vector<Point>& way);
    void increaseSavedCount();
    void showCompletedPopup();

    Handle<River> river_;
    Handle<Boat> boat_;
    Handle<Hud> hud_;
    int savedKids_ = 0;
    bool gameCompleted_ = false;
};

}  // namespace ashvolo::boat
