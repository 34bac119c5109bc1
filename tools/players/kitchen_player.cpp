// Plays the kitchen: the beams, then the fires, then a search of every hiding place.
#include "players/players.hpp"

namespace ashvolo::players {
namespace {

/// The finger is this far below what it carries.
constexpr Point fingerOffset{0, 55};
constexpr Duration glance = 500ms;

/// Holds a tool over a spot until `isDone`, and lets it glide back.
void hold(Driver& game, std::string_view tool, Point spot, const std::function<bool()>& isDone) {
    const auto picture = game.findImage(tool);
    if (!picture) return;
    const Point finger = spot + fingerOffset;
    game.down(picture->bounds.center());
    game.slide(picture->bounds.center(), finger, 200ms);
    for (Duration held{}; held < 15s; held += glance) {
        game.wait(glance);
        if (isDone()) break;
    }
    game.up(finger);
    game.wait(800ms);
}

void drop(Driver& game, std::string_view tool, Point spot) {
    hold(game, tool, spot, [] { return true; });
}

bool chopBeam(Driver& game) {
    for (const char* name : {"kitchen-beam2", "kitchen-beam3", "kitchen-beam4"}) {
        const auto beam = game.findImage(name);
        if (!beam) continue;
        // The axe takes the first beam that it meets, which need not be this one.
        const size_t beams = game.findImages("kitchen-beam").size();
        hold(game, "/axe", beam->position, [&] { return game.findImages("kitchen-beam").size() < beams; });
        return true;
    }
    return false;
}

bool fightFire(Driver& game) {
    const auto flames = game.findImages("/fire.png");
    if (flames.empty()) return false;
    const Point foot = flames.front().position;
    const auto isOut = [&] { return game.findImages("/fire.png").size() < flames.size(); };
    const auto isOn = [&](std::string_view name) {
        const auto thing = game.findImage(name);
        return thing && thing->bounds.contains(foot);
    };

    if (isOn("kitchen-pan.png"))
        drop(game, "towel", foot - Point{0, 20});
    else if (isOn("kitchen-oil"))
        hold(game, "/dist", foot - Point{0, 20}, isOut);
    else
        hold(game, "water-bucket", foot - Point{0, 30}, isOut);
    return true;
}

void clearTheWayTo(Driver& game, double doorX) {
    const auto chair = game.findImage("kitchen-chair.png");
    if (!chair || std::abs(chair->position.x - doorX) > 100) return;
    const Point back = chair->position - Point{0, 30}, farSide{doorX < Screen::center.x ? 440 : 40, 270};
    game.down(back);
    game.slide(back, farSide, 300ms);
    game.wait(200ms);
    game.up(farSide);
    game.wait(300ms);
}

void searchCupboard(Driver& game, Point drawer) {
    const auto isClosed = [&] {
        return std::ranges::any_of(game.findImages("kitchen-door-closed"),
                                   [&](const SeenNode& door) { return door.position.x == drawer.x; });
    };
    // Clear of its own door and of its neighbour's, when they stand open.
    const Point opening = drawer + Point{9, 43};
    clearTheWayTo(game, drawer.x);
    if (isClosed()) game.tap(opening);
    if (isClosed()) return;
    game.tap(opening);
    if (const auto valve = game.findImage("pipe-ventil"); valve && distance(valve->position, opening) < 20)
        drop(game, "wrench", valve->position);
}

void searchTheRoom(Driver& game) {
    if (const auto table = game.findImage("kitchen-table")) game.tap(table->position - Point{35, 75});
    for (const SeenNode& drawer : game.findImages("kitchen-drawer"))
        if (!isMissionComplete(game)) searchCupboard(game, drawer.position);
    for (Duration waited{}; waited < 9s && !isMissionComplete(game); waited += glance) game.wait(glance);
}

}  // namespace

bool playKitchen(Driver& game) {
    game.wait(glance);  // For the cover to lift.
    return playUntilDone(game, [&game] {
        if (!chopBeam(game) && !fightFire(game)) searchTheRoom(game);
    });
}

}  // namespace ashvolo::players
