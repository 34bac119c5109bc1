/*
 * Builds a kitchen cupboard out of a sensor, a group for its contents and a pair of door pictures,
 * and makes drawers that answer a tap with a rattle. Both door pictures exist from the start, and
 * setState shows one and hides the other, so state_ and the view change together. A tap on the
 * closed picture goes through tryToOpen, which can refuse; a tap on the open one closes the door
 * without a check.
 */
#include "minigames/kitchen/cupboard.hpp"

#include "minigames/kitchen/chair.hpp"
#include "minigames/shared/wobble.hpp"

namespace ashvolo::kitchen {
namespace {

constexpr double doorY = 198, drawerY = 162;

void wobbleDrawer(App& app, Node& object) {
    app.sounds.play_sound("locked");
    wobble(object);
}

}  // namespace

Cupboard::Cupboard(App& app, double doorX, DoorRecord record)
    : Group(app.engine),
      app_(app),
      holds_(record.inside),
      inside_(addGroup()),
      door_(addGroup({doorX, doorY})) {
    addSensor(door_->position());
    // The pots go in before the closed picture, which then covers them; setState never hides them.
    if (holds_ == Inside::pots) door_->addImage("images/kitchen-pots.png", {78, 71}, {0, 11});
    closedPicture_ = door_->addImage("images/kitchen-door-closed.png", {86, 106});
    // A cupboard with a kid gets the wide opening; for other contents a coin toss decides.
    const bool opensWide = holds_ == Inside::kid || engine.random.oneIn(2);
    openPicture_ = opensWide ? door_->addImage("images/kitchen-door-open.png", {38, 94}, {-41, 20})
                             : door_->addImage("images/kitchen-door-half-open.png", {45, 94}, {-17, 20});
    // Both pictures must exist by now, because setState writes to them.
    setState(record.state);

    const auto close = [this] {
        app_.sounds.play_sound("closeItem");
        setState(DoorState::closed);
    };
    closedPicture_->onTouch(
        Phase::ended, [this] { tryToOpen(); }, Touches::consume);
    openPicture_->onTouch(Phase::ended, close, Touches::consume);
}

void Cupboard::addSensor(Point place) {
    const auto sensor = addGroup(place);
    sensor->addBody({.type = BodyType::fixed,
                     .shape = BoxShape{{60, 60}, {0, 10}},
                     .isSensor = true,
                     .filter = furniture});
    sensor->onCollision([this](const Collision& contact) {
        // A count, not a flag: when two contacts have begun and one ends, 1 is left and the door
        // stays blocked.
        collidingObjects_ += contact.phase == ContactPhase::began ? 1 : -1;
    });
}

void Cupboard::tryToOpen() {
    if (state_ == DoorState::locked || collidingObjects_ > 0) return wobbleDrawer(app_, *closedPicture_);
    app_.sounds.play_sound("openItem");
    setState(DoorState::open);
}

void Cupboard::setState(DoorState state) {
    state_ = state;
    // A big head of hair would peep round the closed door and take touches there.
    inside_->isVisible = openPicture_->isVisible = state == DoorState::open;
    closedPicture_->isVisible = state != DoorState::open;
}

void addDrawer(App& app, Group& room, double doorX) {
    const auto drawer = room.addImage("images/kitchen-drawer.png", {76, 35}, {doorX, drawerY});
    drawer->rotation = app.engine.random.integer(-1, 1);
    drawer->onTouch(
        Phase::ended, [&app, drawer] { wobbleDrawer(app, *drawer); }, Touches::consume);
}

}  // namespace ashvolo::kitchen
