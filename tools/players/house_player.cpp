#include "players/players.hpp"

namespace ashvolo::players {
namespace {

/// Where a child learns to hold the finger for the fire nearby.
constexpr std::array<Point, 5> aims{{{120, 175}, {345, 240}, {260, 245}, {290, 170}, {215, 80}}};
/// Only the kids at the upstairs windows have their heads above this line.
constexpr double sillY = 131;

/// The hose's aim once the hose is there; before that, the place under a waiting kid.
std::optional<Point> whereToHold(const std::vector<SeenNode>& screen) {
    std::optional<Point> fire, kid;
    bool hasHose = false;
    for (const SeenNode& node : screen) {
        if (node.image == "images/fire.png") fire = node.position;
        if (node.image == "images/country-hydrant-hose.png") hasHose = true;
        if (!kid && node.image.starts_with("images/spine/head/") && node.position.y < sillY)
            kid = node.position;
    }
    if (hasHose && fire) return std::ranges::min(aims, {}, [&](Point aim) { return distance(aim, *fire); });
    if (kid) return Point{kid->x, 280};
    return {};
}

}  // namespace

bool playHouse(Driver& game) {
    return playByHolding(game, [&] { return whereToHold(game.tree()); });
}

}  // namespace ashvolo::players
