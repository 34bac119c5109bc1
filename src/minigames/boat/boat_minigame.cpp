/*
 * Runs the rescue from the boat's contacts. Touching a house with a kid or a pier makes the boat
 * stop there, and the stop's callback starts the boarding or the landing; the boat's state keeps
 * touches from steering meanwhile. A kid belongs to the river, then to the boat while it sits in a
 * seat, then to the river again, and its position is converted on the way. Landed kids are
 * counted, and the ninth ends the ride.
 */
#include "minigames/boat/boat_minigame.hpp"

#include "core/constants.hpp"

namespace ashvolo::boat {
namespace {

constexpr int savedKidsCount = 9;
constexpr double viewTilt = 10;
constexpr Duration betweenLandings = 500ms, mooringTime = 1500ms, walkTime = 2500ms;

}  // namespace

BoatMinigame::BoatMinigame(App& app) : GameScene(app, SceneTraits::mission(constants::screens::boat)) {
    engine.physics.setGravity({0, 0});

    const auto centerLayer = game->addGroup(Screen::center);
    centerLayer->rotation = viewTilt;
    river_ = centerLayer->add<River>(app);
    boat_ = river_->boat;
    boat_->onCollision([this](const Collision& collision) { onContact(collision); });
    onStageTouch([this](const Touch& touch) {
        if (touch.phase != Phase::ended) boat_->steerTowards(touch.position.x);
        return true;
    });

    hud_ = addHud();
    hud_->progressBar->isVisible = true;
}

void BoatMinigame::tick(double dt) {
    river_->updateScenery();
    // Once the mission is complete the boat and the river stand still, while the kids ashore are
    // still updated.
    if (!gameCompleted_) river_->advance(dt);
}

void BoatMinigame::onContact(const Collision& collision) {
    const auto* obstacle = dynamic_cast<Obstacle*>(&collision.other);
    if (collision.phase == ContactPhase::ended) {
        if (obstacle) boat_->disabledLane.reset();
    } else if (obstacle) {
        boat_->avoid(*obstacle);
    } else if (auto* house = dynamic_cast<House*>(&collision.other)) {
        dockAt(*house);
    } else if (auto* pier = dynamic_cast<Pier*>(&collision.other)) {
        moorAt(*pier);
    }
}

void BoatMinigame::dockAt(House& house) {
    if (!house.kid || boat_->disabledLane == boat_->targetLane()) return;
    Boat::Seat* seat = boat_->getFreeSlot();
    // y falls up the river, so a smaller y means further on. The boat must still be below both the
    // house and its dock, since it cannot go back.
    const bool hasPassed = boat_->y < std::max(house.y, house.dockPosition());
    if (!seat || hasPassed) return;

    boat_->headFor(laneBeside(house.side));
    boat_->state = Boat::State::embarking;
    // The house may be held by reference because a passed house is pooled, not removed. The
    // callback waits for the lane as well as the y, so the boat is alongside when the kid jumps.
    boat_->stop(house.dockPosition(), [this, &house, seat] { board(house, *seat); });
}

void BoatMinigame::board(House& house, Boat::Seat& seat) {
    // A swerve on the way here has freed the steering; the boat must not leave under a kid in mid-air.
    boat_->state = Boat::State::embarking;

    Kid& kid = *house.kid;
    kid.lookAtBoat = kid.drawAttention = false;
    app.sounds.play_sound("liftItem2", 0.3);
    kid.jumpOnPosition(boat_->position() + seat.position, [this, &house, &seat, &kid] {
        kid.lookAtPier = true;
        // The house's body outlasts its kid, so this is what keeps a later contact from docking
        // here again.
        house.kid = {};
        boat_->insertInPlace(kid);
        seat.kid = kid;
        boat_->state = Boat::State::driving;
        boat_->start();
        // Must follow the filling of the seat: with the third kid aboard the other bubbles
        // disappear.
        river_->updateSOSbubbles();
    });
}

void BoatMinigame::moorAt(Pier& pier) {
    if (boat_->getNumKids() == 0 || boat_->y < pier.y || boat_->targetLane() != laneBeside(pier.side)) return;
    boat_->state = Boat::State::disembarking;
    boat_->stop(pier.y, [this, &pier] { disembark(pier); });
}

void BoatMinigame::disembark(const Pier& pier) {
    Duration turn{};
    for (Boat::Seat& seat : boat_->slots) {
        if (const auto kid = std::exchange(seat.kid, {})) {
            river_->insert(*kid);
            // The kid's position is still counted from the boat here, so the boat's own is added
            // to get its place on the river.
            kid->moveTo(boat_->position() + kid->position());
            kid->after(turn, [this, kid, way = pier.wayAshore()] { sendAshore(*kid, way); });
        }
        // An empty seat takes its turn too: the seats leave at 0, 500 and 1000 ms. The boat goes
        // at 1500 ms, perhaps with the last kid still in the air, which is harmless as the kid is
        // on the river by then.
        turn += betweenLandings;
    }
    after(mooringTime, [this] {
        boat_->speedUp();
        boat_->state = Boat::State::driving;
        river_->updateSOSbubbles();
    });
}

void BoatMinigame::sendAshore(Kid& kid, const std::vector<Point>& way) {
    kid.lookAtPier = false;
    app.sounds.play_sound("dropItem2", 0.4);
    kid.jumpOnPosition(way.front(), [this, &kid, way] {
        kid.walkAlongPath(way, walkTime, [&kid] { kid.setSequence("stand"); });
        // Counts at the landing, without waiting for the walk ashore.
        increaseSavedCount();
    });
}

void BoatMinigame::increaseSavedCount() {
    hud_->progressBar->setProgress(++savedKids_ / static_cast<double>(savedKidsCount));
    if (savedKids_ < savedKidsCount) return;
    boat_->stop();
    showCompletedPopup();
}

void BoatMinigame::showCompletedPopup() {
    // With eight saved and two aboard, a tenth kid lands after the ninth; the popup is still shown
    // once.
    if (!std::exchange(gameCompleted_, true)) hud_->showCompletePopup();
}

}  // namespace ashvolo::boat
