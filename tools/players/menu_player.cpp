#include "players/players.hpp"

namespace ashvolo::players {

bool playMenu(Driver& game) {
    const auto turn = [&] {
        tapImage(game, "interface/play.png");
        waitForNextScene(game, 1500ms);
        // Something meant for the parents lies over the button.
        if (game.scene() == "menu") game.key("back");
    };
    return playUntilDone(game, turn, 1min);
}

}  // namespace ashvolo::players
