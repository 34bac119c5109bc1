/*
 * Picks the player for the current scene and holds the loops and helpers that the players share.
 * The central one is playUntilDone, which repeats a player's turn until the scene changes, the
 * mission's popup shows or time runs out; playByHolding builds on it for scenes steered by one
 * finger.
 */
#include "players/players.hpp"

#include "core/constants.hpp"

namespace ashvolo::players {

bool playScene(Driver& game) {
    static const std::map<std::string, bool (*)(Driver&)> byScene{
        {"menu", playMenu},
        {"wardrobe", playWardrobe},
        {"office", playOffice},
        {"poleMinigame", playPole},
        {"garageMinigame", playGarage},

        {"houseMinigame", playHouse},

        {"catMinigame", playCat},

        {"boatIntro", playBoatIntro},
        {"boatMinigame", playBoat},

        {"kitchenMinigame", playKitchen},

        {"livingroomMinigame", playLivingroom},

        {"dispatcherMinigame", playDispatcher},
    };
    // Throws std::out_of_range for a scene that has no row above.
    return byScene.at(game.scene())(game);
}

bool isMissionComplete(Driver& game) {
    // Only the complete popup shows the coin counter on a darkened screen, the daily reward apart.
    return game.scene() != "office" && game.findImage("interface/darken") && game.findImage("coin-pad");
}

bool collectReward(Driver& game) {
    if (!game.waitUntil([&] { return game.findImage("tick-btn").has_value(); }, 5s)) return false;
    game.wait(1s);
    return tapImage(game, "tick-btn") && game.waitUntil([&] { return game.scene() == "office"; }, 3s);
}

bool tapImage(Driver& game, std::string_view namePart) {
    const auto image = game.findImage(namePart);
    if (image) game.tap(image->bounds.center());
    return image.has_value();
}

std::vector<SeenNode> findTools(Driver& game) {
    auto nodes = game.tree();
    std::erase_if(nodes, [](const SeenNode& node) {
        // Compares whole names, unlike tapImage, which looks for a part of one.
        return std::ranges::find(constants::tools, node.image, &Tool::picture) == constants::tools.end();
    });
    return nodes;
}

void waitForNextScene(Driver& game, Duration limit) {
    // The scene's name is captured at the call, so a change that came before it is not noticed and
    // the whole limit passes.
    game.waitUntil([&game, scene = game.scene()] { return game.scene() != scene; }, limit);
}

bool playUntilDone(Driver& game, const std::function<void()>& turn, Duration limit) {
    const std::string scene = game.scene();
    const Duration deadline = game.engine().now() + limit;
    while (game.scene() == scene && !isMissionComplete(game)) {
        // Checked between turns by the engine's clock: a turn that overruns is not cut short, and
        // still counts if it reached the goal.
        if (game.engine().now() > deadline) return false;
        turn();
        game.wait(stepDuration);
    }
    return true;
}

bool playByHolding(Driver& game, const std::function<std::optional<Point>()>& choose) {
    std::optional<Point> finger;
    const bool isDone = playUntilDone(game, [&] {
        const auto target = choose();
        if (target)
            finger ? game.move(*target) : game.down(*target);
        else if (finger)
            game.up(*finger);
        // Remembers whether the finger is down: the first target presses, later ones move, and an
        // empty one lifts it where it last was.
        finger = target;
        game.wait(300ms);
    });
    // The scene may end with the finger still held, which would leave the touch open.
    if (finger) game.up(*finger);
    return isDone;
}

}  // namespace ashvolo::players
