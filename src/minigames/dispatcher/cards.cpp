/*
 * Builds the board's pieces and keeps the strip going round.
 */
#include "minigames/dispatcher/cards.hpp"

#include "toolkit/fill_effects.hpp"

namespace ashvolo::dispatcher {
namespace {

constexpr double stripPitch = Card::side + 10, stripSpeed = 70;
constexpr Color silhouetteColor = Color::rgb(43, 69, 156);

/// The tool's picture, fitted into a square.
Handle<Image> addToolPicture(Group& parent, const Tool& tool, double side) {
    // The longer side becomes `side`: a tool of 60 by 30 in a square of 30 is drawn 30 by 15.
    return parent.addImage(tool.picture(), tool.size() * (side / std::max(tool.width, tool.height)));
}

}  // namespace

Card::Card(Engine& engine, const Tool& tool) : Group(engine), item(tool.name) {
    addImage("images/comp-zoom-matchee-bcg.png", {side, side});
    addToolPicture(*this, tool, 30);
}

Slot::Slot(Engine& engine, const Tool& tool) : Group(engine), item(tool.name) {
    addImage("images/comp-zoom-match-bcg.png", {side, side});
    const auto silhouette = addToolPicture(*this, tool, 27);
    silhouette->setEffect(fill_effects::replaceColorShader);
    silhouette->color = silhouetteColor;
}

Handle<Card> Strip::addCard(const Tool& tool) {
    const auto card = add<Card>(tool);
    // The count includes the new card, so the first stands at 50 and the second at 100.
    card->moveTo({stripPitch * numChildren(), 30});
    return card;
}

void Strip::scroll(double dt) {
    // All cards move before any is put behind lastX. With the last at 410, one that has passed -40
    // goes to 460.
    double lastX = 0;
    for (const auto& card : children()) {
        card->x -= stripSpeed * dt;
        lastX = std::max(lastX, card->x);
    }
    for (const auto& card : children())
        if (card->x < -Card::side) card->x = lastX + stripPitch;
}

}  // namespace ashvolo::dispatcher
