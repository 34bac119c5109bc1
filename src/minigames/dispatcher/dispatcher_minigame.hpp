// The dispatch desk: five emergencies come in by phone or by mail, one after another. For each the player
// picks the right tools on the computer, and then presses the number that sends a firefighter.
#pragma once

#include "minigames/dispatcher/board.hpp"
#include "minigames/dispatcher/firefighter.hpp"
#include "minigames/dispatcher/mail_icon.hpp"
#include "minigames/dispatcher/message.hpp"
#include "minigames/dispatcher/number_panel.hpp"
#include "minigames/dispatcher/phone.hpp"
#include "toolkit/game_scene.hpp"

namespace ashvolo::dispatcher {

class DispatcherMinigame final : public GameScene {
public:
    explicit DispatcherMinigame(App& app);

private:
    void tick(double dt) override;

    void addFirefighter();
    void addMail();
    void addPhone();

    // The course of one emergency.
    void announce();
    void endCall();
    void startGame();
    void onBoardSolved();
    void buttonMinigameButtonPressed(int number);
    void scheduleNewGame();

    void drawNextAccident();

    Handle<Group> desk_;  ///< All that is zoomed.
    Handle<Firefighter> firefighter_;
    Handle<Board> board_;
    Handle<MailIcon> mail_;
    Handle<Phone> phone_;
    Handle<NumberPanel> numberPanel_;
    Handle<Message> bubble_;
    Handle<Hud> hud_;
    const Accident* accident_;  ///< Of the next message.
    int numOfWonGames_ = 0;
};

}  // namespace ashvolo::dispatcher
