/*
 * Plays the living room by what shows on each turn: the fuse box is unlocked, then switched, then
 * the fire is put out, and then the kids are led with the light. No progress is remembered between
 * turns, so play can begin at any of these stages.
 */
#include "players/players.hpp"

namespace ashvolo::players {
namespace {

// From what a tool works on to the finger that carries it.
constexpr Point belowTool{0, 50}, behindBeam{50, 80};

// Takes one step per turn: opens the drawer while no key shows, taps a key in the upper half of
// the screen, and drags one in the lower half to the door.
void unlockFuseBox(Driver& game, Point door) {
    const auto key = game.findImage("livingroom-key");
    if (!key)
        tapImage(game, "livingroom-drawer.png");
    else if (key->position.y < Screen::center.y)
        game.tap(key->position);
    else
        game.drag(key->position, door + belowTool);
}

void putOutFire(Driver& game, Point foot) {
    const Point tool = game.findImage("images/dist").value().position;
    // Puts the tool 20 above the fire's foot: for a foot at y 200, the finger goes to 230 and the
    // tool to 180.
    const Point finger = foot + Point{0, -20} + belowTool;
    game.down(tool);
    game.slide(tool, finger, 200ms);
    // Gives up after 16 looks, 8 seconds in all; the next turn tries again if the fire still
    // burns.
    for (int looks = 0; looks < 16 && game.findImage("images/fire.png"); ++looks) game.wait(500ms);
    game.up(finger);
}

std::optional<Point> nearestHead(Driver& game, Point to) {
    const auto heads = game.findImages("spine/head/");
    if (heads.empty()) return {};
    const auto away = [to](const SeenNode& head) { return distance(head.bounds.center(), to); };
    return std::ranges::min(heads, {}, away).bounds.center();
}

/// Keeps the beam on one kid for as long as it walks.
void leadKid(Driver& game) {
    const Screen& screen = game.engine().screen;
    auto head = nearestHead(game, {screen.left(), Screen::center.y});
    if (!head) return;

    Point finger = game.findImage("images/light.png").value().position;
    game.down(finger);
    for (bool isWalking = true; isWalking && !isMissionComplete(game);) {
        finger = *head + behindBeam;
        finger.x = std::clamp(finger.x, screen.left(), screen.right());
        game.move(finger);
        game.wait(250ms);
        const Point before = *head;
        head = nearestHead(game, before);
        // A head that moved 5 or less has stopped, and one 50 or more away is taken for another
        // kid's. Either ends the lead, and a later turn picks a kid afresh.
        isWalking = head && distance(*head, before) > 5 && distance(*head, before) < 50;
    }
    game.up(finger);
}

}  // namespace

bool playLivingroom(Driver& game) {
    // The name "fusebox-open" is also part of "fusebox-open-off", so the longer one is asked for
    // first.
    const auto turn = [&] {
        if (const auto door = game.findImage("fusebox-door"))
            unlockFuseBox(game, door->position);
        else if (!game.findImage("fusebox-open-off"))
            tapImage(game, "fusebox-open");
        else if (const auto fire = game.findImage("images/fire.png"))
            putOutFire(game, fire->position);
        else
            leadKid(game);
        game.wait(400ms);  // Until the tool is back on the shelf.
    };
    return playUntilDone(game, turn, 4min);
}

}  // namespace ashvolo::players
