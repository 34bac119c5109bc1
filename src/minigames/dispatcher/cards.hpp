// The pieces of the board: a tool's card, the slot with its silhouette, and the strip in which the cards
// pass by.
#pragma once

#include "core/constants.hpp"
#include "platform/display/group.hpp"

namespace ashvolo::dispatcher {

class Card : public Group {
public:
    static constexpr double side = 40;

    Card(Engine& engine, const Tool& tool);

    const std::string item;
    bool enabled = true;  ///< Until it lands on its slot.
};

class Slot : public Group {
public:
    static constexpr double side = 37;

    Slot(Engine& engine, const Tool& tool);

    const std::string item;
    Handle<Card> droppedItem;
};

/// Its children are cards. One that is lifted out leaves a gap.
class Strip : public Group {
public:
    using Group::Group;

    /// Behind the cards that are there.
    Handle<Card> addCard(const Tool& tool);
    /// A card that has passed the left end joins the queue on the right.
    void scroll(double dt);
};

}  // namespace ashvolo::dispatcher
