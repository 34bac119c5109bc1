/*
 * Clears alerts and darkened popups first, one per turn, and then goes by the hero: with his
 * shadow on screen it taps the pole, otherwise the dispatcher, until the office is left.
 */
#include "players/players.hpp"

namespace ashvolo::players {

bool playOffice(Driver& game) {
    constexpr Point pole{50, 200}, dispatcher{430, 175};

    const auto turn = [&] {
        if (game.engine().alerts.isOpen()) return game.key("back");
        if (tapImage(game, "interface/darken")) return game.wait(600ms);
        if (game.findImage("character-shadow")) {  // Only the hero casts one.
            game.tap(pole);
            waitForNextScene(game, 2500ms);
        } else {
            if (!tapImage(game, "sos-dispacher")) game.tap(dispatcher);
            waitForNextScene(game, 1500ms);
        }
    };
    return playUntilDone(game, turn, 1min);
}

}  // namespace ashvolo::players
