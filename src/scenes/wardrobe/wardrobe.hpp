// The wardrobe: the player chooses a boy or a girl, tries on helmets and suits, and buys them with coins.
#pragma once

#include "scenes/wardrobe/shelf.hpp"
#include "toolkit/game_scene.hpp"

namespace ashvolo::wardrobe {

class Wardrobe final : public GameScene {
public:
    explicit Wardrobe(App& app);

private:
    void tick(double dt) override { character_->update(dt); }

    void addShelves();
    void addGenderButton(Gender gender, Size size, Point position);
    void addOverlay();

    void showWardrobe();
    void onArrived();
    void playIdle();
    /// Cheers now and then, and offers the confirm button while the outfit is a whole uniform that the player
    /// owns.
    void checkCompleteState(bool celebrate = false);
    bool areCharacterClothesUnlocked() const;
    void handleItemPurchase(SlidePage& page);
    void confirm();
    void close();
    void logEvent(const std::string& action, const std::string& label);

    Handle<Group> gameLayer_, selection_;
    Handle<Shelf> helmets_, suits_;
    Handle<SpineCharacter> character_;
    Handle<PopButton> confirmButton_;
    Handle<CoinsView> coinsView_;

    bool isWardrobe_ = false;  ///< The gender is chosen.
    bool isConfirmOffered_ = false;
    int changedClothes_ = 0;  ///< Since the last cheer.
    Timer purchasePause_;
};

}  // namespace ashvolo::wardrobe
