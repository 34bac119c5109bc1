// The hub: the room in the fire station from which every mission starts. It pays the daily reward, draws the
// next accident, and sends the hero off to it with the alarm ringing.
#pragma once

#include "scenes/office/bubble.hpp"
#include "scenes/office/draws.hpp"
#include "scenes/office/people.hpp"
#include "toolkit/bell.hpp"
#include "toolkit/game_scene.hpp"

namespace ashvolo::office {

class Office final : public GameScene {
public:
    explicit Office(App& app);

private:
    void tick(double dt) override;
    void onEndGame(const std::string& nextScene) override;

    void addRedButton();
    void addWardrobeDoor();
    void addMainCharacter();
    void addDispatcher();
    void addBubbles();
    void addOverlay();
    /// Makes a node that consumes its touches and, in one phase, logs the press and acts.
    void onPress(Node& node, Phase phase, const std::string& label, Callback action);

    /// Only one is up at a time.
    void showBubble(Bubble& bubble);
    bool isRunningToPole() const { return hero_ && hero_->isRunningToPole(); }
    void openMinigame();
    void startBellRinging();
    void takeRoute();

    const Cast cast_;
    const Duration firstBubbleDelay_;
    const Accident& accident_;
    const Route route_;

    Handle<Bell> bell_;
    Channel soundChannel_;
    Handle<Hero> hero_;
    Handle<Dispatcher> dispatcher_;
    Handle<Bubble> standingBubble_, sittingBubble_;
    Handle<Image> holeMask_;
    Handle<Dialog> dailyReward_;
};

}  // namespace ashvolo::office
