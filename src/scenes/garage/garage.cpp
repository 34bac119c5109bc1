/*
 * Touches move the scene forward through three conditions: items_ empty, doorState_ open and the
 * siren on. raiseDoor waits for the first; transitionToMinigame checks the other two, and is
 * called from both the door and the siren since either may come last. It sets truckLeftTheGarage_,
 * drives the truck off and then ends the game. Meanwhile tick feeds hints_, whose callback
 * showNextHint picks the step that is still to be done.
 */
#include "scenes/garage/garage.hpp"

#include "core/common.hpp"
#include "toolkit/screen_hooks.hpp"

namespace ashvolo::garage {
namespace {

constexpr int toolCount = 3;
constexpr double bellVolume = 0.2;
constexpr Duration firstHint = 8s, doorTime = 3s, driveTime = 3s, sirenFade = 4s;

// Both targets are worked out at once from node.y, so the node should be at rest: from 112 with a
// height of 25 it goes up to 87, then back to 112.
void hop(Node& node, double height) {
    node.tween({.y = node.y - height}, 100ms, easing::outSine);
    node.tween({.y = node.y}, 500ms, easing::outBounce).delay(100ms);
}

}  // namespace

Garage::Garage(App& app)
    : GameScene(app, {.screen = constants::screens::garage, .backTo = "office"}),
      hints_(firstHint, [this] { showNextHint(); }) {
    // The tools carry physics bodies for their contacts alone; gravity would pull them off their
    // places.
    engine.physics.setGravity({0, 0});

    const auto room = game->addGroup();
    room->addImage("images/garage-bcg.png", {704, 360}, Screen::center);
    addBell(*room);
    door_ = room->addImage("images/garage-door.png", {70, 262}, {0, 112});
    door_->onTouch(Phase::began, [this] { raiseDoor(); });
    addTruck(*room);
    room->addImage("images/garage-wall.png", {89, 273}, {-112, -20})->anchor = {0, 0};

    for (const double x : {90, 240, 390}) game->addImage("images/garage-light.png", {57, 78}, {x, 19});
    addTools();
    addHud();
}

void Garage::addBell(Group& layer) {
    // The alarm that the hub handed over rings on here; without it the garage rings its own.
    soundChannel_ = std::exchange(app.gamedata.bellSoundChannel, {});
    if (!soundChannel_) soundChannel_ = app.sounds.play_sound("bell", {}, forever);
    // Whichever bell it is settles at bellVolume within a second, the volume at which toggleBell
    // later starts it.
    app.sounds.fade(soundChannel_, bellVolume, 1000ms);

    bell_ = layer.add<Bell>();
    bell_->moveTo({450, 70});
    bell_->setScale(0.5);
    bell_->startRinging();
    bell_->onTouch(Phase::began, [this] { toggleBell(); });
}

void Garage::addTruck(Group& layer) {
    truck_ = layer.add<Truck>();
    truck_->moveTo({240, 147});
    truck_->allowDoorOpening = true;
    truck_->setDriver(playerGender(app.session));
    truck_->lights->onTouch(Phase::began, [this] { toggleSiren(); });
    // The truck has heard the touch first, and opened its door; it now stays open for the tools.
    truck_->truckDoor->onTouch(Phase::began, [this] {
        // The exchange lets the sound play for the first touch only.
        if (std::exchange(truck_->allowDoorOpening, false)) app.sounds.play_sound("truckDoor");
    });
}

void Garage::addTools() {
    const auto shadows = game->addGroup();
    items_ = game->addGroup();
    const auto dropbox = game->addGroup({225, 147});
    dropbox->addBody({.type = BodyType::fixed,
                      .shape = BoxShape{{60, 80}, {0, -5}},
                      .friction = 0.7,
                      .isSensor = true,
                      .isFixedRotation = true});

    Point foot{0, 305};
    for (const int kind : common::randomNumbersFromRange(app, 0, constants::handTools - 1, toolCount)) {
        // Moved on before each use, so the three tools stand at x 120, 240 and 360.
        foot.x += 120;
        const auto tool = items_->add<FloorTool>(app, constants::tools[kind], foot, *shadows, *truck_);
        tool->onTouch([this, tool](const Touch& touch) {
            onToolTouched(*tool, touch);
            return !tool->isLoaded();
        });
        tool->onLoaded = [this] {
            // A tool leaves items_ half a second before this runs, so the last two may both find
            // the group empty; the door check keeps the later one from closing it twice.
            if (!didMoveAllItems() || !truck_->doorOpened()) return;
            app.sounds.play_sound("truckDoor");
            truck_->openDoor(false);
        };
    }
}

void Garage::onToolTouched(FloorTool& tool, const Touch& touch) {
    // One tool at a time, and only the finger that took it moves it.
    if (touch.phase == Phase::began && !tool.isLoaded() && !isDragging()) {
        draggingElement_ = tool;
        // Takes the focus, so the same touch goes on into follow and lifts the tool at once.
        tool.pickUp(touch);
    }
    if (tool.hasFocus(touch)) tool.follow(touch);
}

void Garage::toggleBell() {
    if (truckLeftTheGarage_ || gameEnded()) return;
    if (bell_->isRinging()) {
        app.sounds.stop_sound(std::exchange(soundChannel_, {}));
        bell_->stopRinging();
    } else {
        soundChannel_ = app.sounds.play_sound("bell", bellVolume, forever);
        bell_->startRinging();
    }
    commonUI::logEvent(app, "garageMinigame", "buttonPressed", bell_->isRinging() ? "bellOn" : "bellOff");
}

void Garage::toggleSiren() {
    if (gameEnded()) return;
    const bool isOn = !truck_->sirenOn();
    app.sounds.stop_sound(std::exchange(sirenChannel_, {}));
    if (isOn) sirenChannel_ = app.sounds.play_sound("truckSiren", {}, forever);
    // Switched on again on the way out, it must not wail through the whole mission.
    if (truckLeftTheGarage_) app.sounds.fadeOut(sirenChannel_, sirenFade);
    // Comes before transitionToMinigame, which reads sirenOn().
    truck_->enableLights(isOn);
    transitionToMinigame();
}

void Garage::raiseDoor() {
    if (doorState_ != Door::closed || !didMoveAllItems()) return;
    doorState_ = Door::rising;
    app.sounds.play_sound("openGarageDoor");
    // A hint's hop may still be moving y and would fight with the lift.
    door_->cancelTweens();
    door_->tween({.y = door_->y - engine.screen.height()}, doorTime).then([this] {
        doorState_ = Door::open;
        transitionToMinigame();
    });
}

void Garage::transitionToMinigame() {
    if (doorState_ != Door::open || !truck_->sirenOn() || truckLeftTheGarage_) return;
    truckLeftTheGarage_ = true;
    app.sounds.fadeOut(sirenChannel_, sirenFade);
    truck_->startWheelSpinning(1000ms);
    truck_->tween({.x = truck_->x - engine.screen.width()}, driveTime, easing::inSine).then([this] {
        endGameSafe(app.gamedata.nextMinigame.value_or("houseMinigame"));
    });
}

void Garage::showNextHint() {
    if (isDragging()) return;
    if (!didMoveAllItems()) {
        // At least one tool is left in items_ here, so child(0) exists.
        if (truck_->doorOpened())
            static_cast<FloorTool&>(items_->child(0)).hint();
        else
            hop(*truck_->truckDoor, 15);
    } else if (doorState_ == Door::closed) {
        hop(*door_, 25);
    } else if (!truck_->sirenOn()) {
        truck_->lights->tween({.alpha = 1}, 300ms, easing::continuousLoop).repeat(2);
    }
}

void Garage::onEndGame(const std::string&) {
    app.sounds.stop_sound(std::exchange(soundChannel_, {}));
    // After the departure the siren is left to its fade, which lasts 4 seconds against the 3 of
    // the drive and so outlasts it by a second.
    if (!truckLeftTheGarage_) app.sounds.stop_sound(sirenChannel_);
}

}  // namespace ashvolo::garage
