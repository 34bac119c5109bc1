// The board on the computer's screen: the tools that an accident needs are dragged from the strip onto their
// silhouettes. It lies at the desk's origin, so its positions are the desk's.
#pragma once

#include "core/app.hpp"
#include "minigames/dispatcher/cards.hpp"
#include "minigames/shared/carrying_finger.hpp"

namespace ashvolo::dispatcher {

/// The glass of the monitor.
inline constexpr Point monitorCenter{158, 114};
inline constexpr Size monitorSize = Size{407, 264} * 0.52;

class Board : public Group {
public:
    Board(App& app, Callback onSolved);

    /// The board must be empty.
    void deal(const Accident& accident);
    /// Fades back to the desktop, and is empty after that.
    void resetSlotsAndItems();

    /// Hears the touches that reach the desk's background; a card takes no focus.
    void moveHeldCard(const Touch& touch);
    void update(double dt);

private:
    struct Grip {
        Handle<Card> card;
        Point stripPlace;
        CarryingFinger finger;
    };

    void addItems(const std::vector<Tool>& tools);
    std::vector<Tool> getAccidentItems(const std::vector<std::string>& names) const;
    void addSlots(const std::vector<Tool>& tools);

    void lift(Card& card, const Touch& touch);
    void letGo();
    void land(Card& card, Slot& slot);
    void sendBack(Card& card, Point stripPlace);
    void checkGameState();

    App& app_;
    Callback onSolved_;
    Handle<Image> background_;
    Handle<Group> slotsGroup_, missionPlaceholder_;
    Handle<Image> missionTick_;
    Handle<Strip> strip_;
    Handle<Group> droppedCardsLayer_;
    std::vector<Handle<Slot>> slots_;
    /// The strip scrolls and a card can be taken: not while another is held or glides, nor once solved.
    bool movingItems_ = false;
    std::optional<Grip> grip_;  ///< While a card is held.
};

}  // namespace ashvolo::dispatcher
