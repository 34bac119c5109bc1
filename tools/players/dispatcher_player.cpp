/*
 * Plays the dispatcher's scene one action per turn, by what shows: a number to press comes first,
 * then the monitor with its cards, then a call or mail, and last the phone. Cards and slots are
 * paired by the name of the picture drawn on them.
 */
#include <fmt/core.h>

#include "players/players.hpp"

namespace ashvolo::players {
namespace {

/// The tools that are drawn on a backing of that name: the cards' pictures, or the slots' silhouettes.
std::vector<SeenNode> toolsOn(const std::vector<SeenNode>& nodes, std::string_view backing) {
    std::vector<SeenNode> tools;
    // A tool is the node right after its backing in drawing order, so a backing that comes last
    // has none.
    for (size_t i = 0; i + 1 < nodes.size(); ++i)
        if (nodes[i].image.ends_with(backing)) tools.push_back(nodes[i + 1]);
    return tools;
}

/// Places one of the needed cards, if any is passing by.
void placeCard(Driver& game, const Rect& monitor) {
    const auto nodes = game.tree();
    const auto cards = toolsOn(nodes, "matchee-bcg.png");
    for (const SeenNode& slot : toolsOn(nodes, "match-bcg.png")) {
        const auto match = std::ranges::find(cards, slot.image, &SeenNode::image);
        if (match == cards.end()) continue;
        const Point card = match->position;
        // The middle 80 percent of the monitor: at a width of 300, up to 120 from its centre.
        const bool isInView = std::abs(card.x - monitor.center().x) < monitor.width() * 0.4;
        // A card within 1 unit of its slot is already placed, so the search goes on to the next
        // slot.
        if (isInView && distance(card, slot.position) > 1) return game.drag(card, slot.position);
    }
}

bool pressNumber(Driver& game) {
    const auto shown = game.findImage("comp-zoom-n");
    if (!shown) return false;
    // The digit stands right before the extension: a name ending in "n7.png" gives 7.
    const char digit = shown->image.at(shown->image.rfind('.') - 1);
    return tapImage(game, fmt::format("dispatch-{}.png", digit));
}

}  // namespace

bool playDispatcher(Driver& game) {
    const auto turn = [&] {
        if (pressNumber(game))
            game.wait(1s);
        else if (const auto monitor = game.findImage("comp-zoom-bcg"))
            placeCard(game, monitor->bounds);
        else if (!tapImage(game, "sos-") && !tapImage(game, "comp-mail"))
            tapImage(game, "phone-base");
        game.wait(600ms);
    };
    return playUntilDone(game, turn, 5min);
}

}  // namespace ashvolo::players
