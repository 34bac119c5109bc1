/*
 * Builds the room and joins its parts by callbacks: the fuse box cuts the power, the key flies to
 * the shelf, and saved kids report in. tick() then reads the tools on the shelf to lead the kids,
 * to shrink or grow the fire and to time the hints. Both dangers must be gone before a lit kid
 * walks. No score is stored: checkWinGame() works it out from the kids, the fire and the fuse box,
 * so it must run after a change to any of them.
 */
#include "minigames/livingroom/livingroom_minigame.hpp"

#include "core/constants.hpp"

namespace ashvolo::livingroom {
namespace {

constexpr int progressSteps = Kids::toSave + 2;  // The power and the fire are a step each.
constexpr Duration firstHint = 8s, hintAfterLettingGo = 1s;

constexpr Point firePlaces[]{{20, 205}, {160, 210}, {315, 208}};
constexpr double firstFireSize = 0.5, largestFire = 0.7, smallestFire = 0.1;
// Growth is added once a step, while quenching is scaled by time. From 0.5 the fire reaches its
// limit of 0.7 in about 25 steps, and from there it takes about 6.7 seconds of spraying to fall to
// 0.1.
constexpr double fireGrowthPerStep = 0.008, quenchingPerSecond = 0.09;

/// Too faint to see, and still there to touch.
constexpr double closedDrawerAlpha = 0.01;

}  // namespace

LivingroomMinigame::LivingroomMinigame(App& app)
    : GameScene(app, SceneTraits::mission(constants::screens::livingroom)),
      fireSound_(app.sounds),
      hints_(firstHint, [this] { showNextHint(); }) {
    engine.physics.setGravity({0, 9});

    const auto room = game->addGroup();
    const auto background = room->addImage("images/livingroom-bcg.png", {704, 360}, Screen::center);
    addDrawerTable(*room);
    addPainting(*room);
    fuseBox_ = room->add<FuseBox>(app, [this] { cutThePower(); });
    kids_ = room->add<Kids>(app, [this] { checkWinGame(); });
    room->addImage("images/livingroom-chest.png", {169, 106}, {-112, 250})->anchor.x = 0;
    drawerKey_ = room->add<DrawerKey>(app);
    drawerKey_->onTaken = [this] { takeKey(); };
    room->addImage("images/livingroom-armchair.png", {161, 166}, {450, 250});
    electricity_ = room->add<Electricity>(app);
    // Added after the room's pictures, so that the dark covers them; the fire and the shelf come
    // later and stay bright.
    night_ = room->addGroup();
    night_->addRect(engine.screen.size(), Screen::center, Color::grey(0, 0.8))->blend = Blend::multiply;
    night_->isVisible = false;
    addFire(*room);

    shelf_ = game->add<Shelf>(app, *night_, *kids_, *fuseBox_);
    shelf_->onLetGo = [this] { hints_.setHintTime(hintAfterLettingGo); };
    background->onTouch([this](const Touch& touch) {
        shelf_->objectMoved(touch);
        return false;
    });

    hud_ = addHud();
    hud_->progressBar->isVisible = true;
    hud_->progressBar->layAcrossTheTop();
}

void LivingroomMinigame::addDrawerTable(Group& room) {
    cabinet_ = room.addImage("images/livingroom-drawer-table.png", {99, 89}, {47, 217});
    cabinet_->anchor.y = 1;

    const auto drawer = room.addImage("images/livingroom-drawer.png", {76, 30}, {39, 158});
    drawer->alpha = closedDrawerAlpha;
    drawer->onTouch(Phase::began, [this, drawer] {
        app.sounds.play_sound("openItem");
        // Alpha doubles as the drawer's state: 1 means open. Opening it again calls rise() again,
        // which then does nothing.
        if (drawer->alpha < 1) {
            drawer->alpha = 1;
            drawerKey_->rise();
        } else {
            app.sounds.play_sound("closeItem");
            drawer->alpha = closedDrawerAlpha;
        }
    });
}

void LivingroomMinigame::addPainting(Group& room) {
    const auto painting = room.addImage("images/livingroom-painting.png", {86, 110}, {30, 55});
    painting->rotation = 3;
    painting->onTouch(Phase::began, [this, painting] {
        app.sounds.play_sound("moveItem");
        painting->tween({.rotation = -painting->rotation}, 500ms, easing::inOutSine);
    });
}

void LivingroomMinigame::addFire(Group& room) {
    fire_ = room.add<Fire>();
    fire_->moveTo(engine.random.pick(firePlaces));
    fire_->setSize(firstFireSize);
    fire_->addBody({.type = BodyType::fixed, .shape = BoxShape{{30, 30}, {0, -20}}});
    fireSound_.start("fire");
}

void LivingroomMinigame::takeKey() {
    // The shelf's own key stays hidden until the flying one arrives in its place.
    drawerKey_->flyTo(*game, *shelf_->key, [this] {
        shelf_->key->appear();
        checkWinGame();
    });
}

void LivingroomMinigame::cutThePower() {
    night_->isVisible = true;
    electricity_.remove();
    checkWinGame();
}

void LivingroomMinigame::tick(double dt) {
    // Comes first, so that a lost finger puts the flashlight out before it can lead a kid in this
    // step.
    shelf_->update();
    if (shelf_->flashlight->isOn()) {
        const bool isRoomSafe = !fire_ && !fuseBox_->isPowerOn();
        isRoomSafe ? kids_->leadLitKid(dt) : kids_->turnLitKid();
    }
    if (fire_) updateFire(dt);
    kids_->update(dt);
    hints_.updateHints(dt);
}

void LivingroomMinigame::updateFire(double dt) {
    const double change =
        shelf_->extinguisher->isExtinguishing() ? -quenchingPerSecond * dt : fireGrowthPerStep;
    fire_->setSize(std::min(fire_->currentSize() + change, largestFire));
    if (fire_->currentSize() < smallestFire) putOutFire();
}

void LivingroomMinigame::putOutFire() {
    fireSound_.stop();
    app.sounds.play_sound("fireStop");
    // The handle must be empty before checkWinGame() runs, which takes an empty one as the fire's
    // step done.
    fire_.remove();
    shelf_->extinguisher->forgetFire();
    checkWinGame();
}

void LivingroomMinigame::showNextHint() {
    // No hint interrupts a player with a tool in hand. Otherwise the order of the branches
    // decides, and the first one that applies gives the hint.
    if (shelf_->isToolHeld()) return;
    if (!drawerKey_->wasFound()) {
        bounceTool(*cabinet_);
    } else if (!fuseBox_->isOpen()) {
        bounceTool(*shelf_->key);
        fuseBox_->hintAtTheDoor(1000ms);
    } else if (fire_) {
        bounceTool(*shelf_->extinguisher);
    } else if (kids_->savedKidCount() < Kids::toSave) {
        bounceTool(*shelf_->flashlight);
    }
}

void LivingroomMinigame::checkWinGame() {
    // With two kids saved, the fire out and the power off, steps is 2 + 1 + 1 = 4, and the bar
    // stands at 4 / 7.
    const int steps = kids_->savedKidCount() + (fire_ ? 0 : 1) + (fuseBox_->isPowerOn() ? 0 : 1);
    hud_->progressBar->setProgress(static_cast<double>(steps) / progressSteps);
    if (steps < progressSteps) return;
    removeFlashlightAndProgressBar();
    hud_->showCompletePopup();
}

void LivingroomMinigame::removeFlashlightAndProgressBar() {
    shelf_->removeFlashlight();
    // Leaves the full bar in view for half a second.
    after(500ms, [this] { hud_->progressBar->isVisible = false; });
}

void LivingroomMinigame::onEndGame(const std::string&) {
    // The sparks and the hide-and-seek stand still under the cover.
    if (electricity_) electricity_->cancelTasks();
    kids_->cancelTasks();
}

}  // namespace ashvolo::livingroom
