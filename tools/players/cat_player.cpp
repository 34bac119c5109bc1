#include "players/players.hpp"

namespace ashvolo::players {

bool playCat(Driver& game) {
    // The climber is this far to the right of the ladder's foot.
    constexpr double climberOffset = 26;
    return playByHolding(game, [&]() -> std::optional<Point> {
        // The cats in the basket show only their heads.
        for (const SeenNode& part : game.findImages("spine/cat/"))
            if (part.image.ends_with("/body.png"))
                return Point{std::max(part.position.x - climberOffset, 1.0), 280};
        return {};
    });
}

}  // namespace ashvolo::players
