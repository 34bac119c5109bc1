/*
 * Builds the whole picture in the constructor, from the background forward, with random choices of
 * roof and windows. Afterwards two things change: openWindow() takes away a closed window to bare
 * the open one beneath, and swayTrees() sets the angle of the crowns from the engine's clock, so
 * it has to be called at every step.
 */
#include "minigames/house/country_house.hpp"

#include <fmt/format.h>

#include "platform/engine.hpp"

namespace ashvolo::house {
namespace {

struct TreeCrown {
    Point position;
    // A negative scale mirrors the crown.
    double xScale, yScale;
};

constexpr TreeCrown treeCrowns[] = {
    {{55, 240}, 0.75, 0.75},
    {{430, 240}, 0.8, 0.8},
    {{485, 245}, 0.88, 1},
    {{-5, 250}, -0.8, 0.9},
};

/// Each comes in three colours, as the roof does.
struct WindowStyle {
    // Middle parts of file names: "basic-open" in colour 2 becomes
    // country-house-window-basic-open2.png.
    const char *closed, *open;
};

constexpr WindowStyle windowStyles[] = {
    {"basic-closed", "basic-open"},
    {"closed-bars", "basic-open"},
    {"closed-heart", "open"},
    {"closed-rolete", "open"},
};

constexpr int colourCount = 3;
constexpr double groundY = 300;

}  // namespace

CountryHouse::CountryHouse(Engine& engine) : Group(engine) {
    addImage("images/country-house-bcg.png", {704, 360}, Screen::center);
    const int roof = engine.random.integer(1, colourCount);
    addImage(fmt::format("images/country-house-roof{}.png", roof), {387, 113}, {250, 35});
    addTreeCrowns();
    addGround();
    addWindows();
}

void CountryHouse::addTreeCrowns() {
    for (const auto& [position, xScale, yScale] : treeCrowns) {
        const auto crown = addImage("images/country-tree-top.png", {106, 157}, position);
        // Hangs the crown on its lower edge, so that it sways about its foot and `position` is
        // where the foot stands.
        crown->anchor.y = 1;
        crown->xScale = xScale;
        crown->yScale = yScale;
        treeCrowns_.push_back(crown);
    }
}

void CountryHouse::addGround() {
    // The centre lies half the slab's height below the group, which puts its upper face exactly at
    // groundY.
    const BoxShape slab{.size = {engine.screen.width(), 40}, .center = {0, 20}};
    addGroup({Screen::center.x, groundY})
        ->addBody({.type = BodyType::fixed, .shape = slab, .friction = 0.3, .bounce = 0.2});
}

void CountryHouse::addWindows() {
    const WindowStyle& style = engine.random.pick(windowStyles);
    const int colour = engine.random.integer(1, colourCount);
    for (int i = 0; i < std::ssize(windowPositions); ++i) {
        // Drawn once for each window, so that the open and the closed picture tilt alike.
        const int tilt = engine.random.integer(0, 6);
        const auto addWindow = [&](const char* look) {
            const std::string file = fmt::format("images/country-house-window-{}{}.png", look, colour);
            const auto window = addImage(file, {75, 83}, windowPositions[i]);
            window->rotation = tilt;
            return window;
        };
        // The open picture goes in first, to lie under the closed one. The last two windows get no
        // open picture.
        if (i < windowCount) addWindow(style.open);
        // Kept for all five windows, so that an index here is also an index into windowPositions.
        closedWindows_.push_back(addWindow(style.closed));
    }
}

void CountryHouse::swayTrees() {
    const double time = toSeconds(engine.now());
    int phase = 0;
    // Each crown runs one radian ahead of the one before, so they don't sway in step; the swing is
    // 2 degrees either way.
    for (const auto& crown : treeCrowns_) crown->rotation = 2 * std::sin(2 * time + ++phase);
}

}  // namespace ashvolo::house
