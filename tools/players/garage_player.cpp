/*
 * Clears the floor one tool per turn, tapping the hatch before each drag, then turns on the siren
 * and taps the garage door until the scene changes.
 */
#include "players/players.hpp"

namespace ashvolo::players {

bool playGarage(Driver& game) {
    // A tool is carried 50 units above the finger.
    constexpr Point hatch{228, 125}, belowHatch{225, 195}, garageDoor{20, 150};

    const auto turn = [&] {
        const auto tools = findTools(game);
        const auto onTheFloor =
            std::ranges::find_if(tools, [](const auto& tool) { return tool.position.y > 240; });
        if (onTheFloor != tools.end()) {
            game.tap(hatch);
            game.drag(onTheFloor->position, belowHatch);
        } else {
            // Once the lights show, the siren is left alone on later turns.
            if (!game.findImage("truck-lights")) tapImage(game, "truck-siren");
            game.tap(garageDoor);
        }
        waitForNextScene(game, 700ms);
    };
    return playUntilDone(game, turn, 2min);
}

}  // namespace ashvolo::players
