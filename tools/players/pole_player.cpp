#include "players/players.hpp"

namespace ashvolo::players {

bool playPole(Driver& game) {
    const auto turn = [&] {
        // Swings to the side of the tool that is next to come up to his hand.
        std::optional<Point> next;
        for (const SeenNode& tool : findTools(game))
            if (tool.position.y > 100 && (!next || tool.position.y < next->y)) next = tool.position;
        if (next && next->y < 400) game.tap({next->x, 250});
        waitForNextScene(game, 400ms);
    };
    return playUntilDone(game, turn, 3min);
}

}  // namespace ashvolo::players
