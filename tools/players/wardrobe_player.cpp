#include "players/players.hpp"

namespace ashvolo::players {

bool playWardrobe(Driver& game) {
    const auto turn = [&] {
        if (tapImage(game, "select-boy")) return game.wait(3500ms);
        if (tapImage(game, "tick-btn")) return waitForNextScene(game, 1500ms);

        // The free pieces are on the first pages. The swipes start above the price buttons.
        for (const double y : {90, 220}) game.drag({160, y}, {220, y}, 100ms);
        game.wait(1500ms);
    };
    return playUntilDone(game, turn, 2min);
}

}  // namespace ashvolo::players
