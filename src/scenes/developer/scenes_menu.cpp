/*
 * Lays out one button for each row of the links table, plus one that adds coins. A button goes
 * straight to the scene named in its row, so a new entry needs only a new row.
 */
#include "scenes/developer/scenes_menu.hpp"

#include "core/common.hpp"
#include "platform/display/widgets.hpp"

namespace ashvolo::developer {
namespace {

struct Link {
    const char* label;
    const char* scene;
    Point position;
    bool clicks = false;
};

// The columns stand at x 80, 240 and 400 and the rows 50 apart. With buttons of 150 by 50, rows
// touch and columns leave a gap of 10; {400, 220} is taken by the coins button.
constexpr Link links[]{
    {"Office", "office", {80, 70}, true},
    {"Wardrobe", "wardrobe", {80, 120}, true},
    {"Garage", "garageMinigame", {80, 170}, true},
    {"Pole", "poleMinigame", {240, 70}},
    {"House", "houseMinigame", {240, 120}},
    {"Kitchen", "kitchenMinigame", {240, 170}},
    {"LivingRoom", "livingroomMinigame", {240, 220}},
    {"Boat Intro", "boatIntro", {240, 270}},
    {"Boat", "boatMinigame", {400, 70}},
    {"Dispatcher", "dispatcherMinigame", {400, 120}},
    {"Cat", "catMinigame", {400, 170}},
};

}  // namespace

ScenesMenu::ScenesMenu(App& app) : Scene(app.engine) {
    common::print(app, "Display size:{} x:{} ox:{} oy:{} cx:{} cy:{}", Screen::content.width,
                  Screen::content.height, engine.screen.origin.x, engine.screen.origin.y, Screen::center.x,
                  Screen::center.y);
    addRect(Screen::content, Screen::center, Color::grey(0.9))->strokeWidth = 3;
    addText("Scenes", {fonts::systemBold, 16, colors::black}, {Screen::center.x, 25});

    for (const Link& link : links) {
        // link may be held by reference because it refers into links, which lasts for the whole
        // program.
        addButton(link.label, link.position, [&app, &link] {
            if (link.clicks) app.sounds.buttonSound();
            app.engine.scenes.gotoScene(link.scene, app.nextSceneEffect());
        });
    }
    addButton("+10 Coins", {400, 220}, [&app] {
        app.session.coins = saturatingAdd(app.session.coins, 10);
        app.utils.persistence.saveSession();
    });
}

void ScenesMenu::addButton(const std::string& label, Point position, Callback onRelease) {
    const ButtonStyle style{
        .size = {150, 50}, .label = label, .fill = Color::grey(0.8), .pressedFill = Color::grey(0.7)};
    add<Button>(style, std::move(onRelease))->moveTo(position);
}

}  // namespace ashvolo::developer
