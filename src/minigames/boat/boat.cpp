/*
 * Moves the boat one update at a time: it slides and tilts towards the centre of its target lane,
 * then takes its speed from smoothing or, while a stop is pending, from braking, and last moves
 * along y, which falls up the river. Touches and contacts do not move it themselves; they set
 * targets, states and stop positions for a later update to act on. The stop callback runs inside
 * update, once the boat is at its place and in its lane.
 */
#include "minigames/boat/boat.hpp"

#include "core/common.hpp"

namespace ashvolo::boat {
namespace {

constexpr double defaultSpeed = -90, lateralSpeed = 130, speedSmoothing = 0.1;
constexpr double maxTilt = 15, brakingDistance = 30;
/// A touch no further than this to either side is on the boat.
constexpr double touchSlack = 20;
constexpr double idleVolume = 0.3, cruiseVolume = 0.6, turnVolume = 0.7, fullVolume = 1;

}  // namespace

Boat::Boat(App& app) : Group(app.engine), app_(app), engineSound_(app.sounds), targetSpeed_(defaultSpeed) {
    moveTo({laneCenter(0), 260});
    addImage("images/boat-boat.png", {69, 88}, {0, -10});
    addBody(riverBody(BodyType::kinematic, BoxShape{{60, 80}, {0, -30}}, true));
    engineSound_.start("boatEngine", cruiseVolume);
}

Boat::Seat* Boat::getFreeSlot() {
    const auto seat = std::ranges::find_if(slots, [](const Seat& seat) { return !seat.kid; });
    return seat == slots.end() ? nullptr : &*seat;
}

int Boat::getNumKids() const {
    return std::ranges::count_if(slots, [](const Seat& seat) { return static_cast<bool>(seat.kid); });
}

void Boat::update(double dt) {
    const double offset = laneCenter(targetLane_) - x;
    turn(offset, dt);
    if (stopPosition_)
        brake(offset);
    else
        speed_ = common::lerp(speedSmoothing, speed_, targetSpeed_);
    y += speed_ * dt;
}

void Boat::turn(double offset, double dt) {
    if (std::abs(offset) < boatLaneWidth / 10) {
        rotation *= 0.9;
        x += offset * 0.05 * lateralSpeed * dt;
        if (std::abs(offset) < 1) lane_ = targetLane_;
    } else {
        // With the lane 100 units off, the tilt grows by about a degree a call, and the sideways
        // speed with it: 7.5 degrees give 65 units a second. A new target on the other side must
        // first undo that tilt.
        rotation = std::clamp(rotation + offset / boatLaneWidth, -maxTilt, maxTilt);
        x += rotation / maxTilt * lateralSpeed * dt;
    }
}

void Boat::brake(double offset) {
    // Full target speed until 30 units before the stop, then a quarter sine: 15 units off leaves
    // about 0.71 of it. Under 0.05, less than a unit away, counts as arrived. Past the place the
    // distance is held at 0, so the boat does not back up.
    const double wayLeft = std::clamp(y - *stopPosition_, 0.0, brakingDistance);
    const double throttle = std::sin(toRadians(wayLeft / brakingDistance * 90));
    speed_ = targetSpeed_ * throttle;
    if (throttle >= 0.05 || std::abs(offset) >= 0.05) return;

    stopPosition_.reset();
    speed_ = targetSpeed_ = 0;
    // Emptied before the call, so that the callback may itself ask for a new stop.
    if (const Callback onStopped = std::exchange(stopCallback_, {})) onStopped();
}

int Boat::laneAt(double stageX) const {
    const double aside = stageX - toStage().x;
    if (std::abs(aside) <= touchSlack) return 0;
    // Rounds to whole lanes, at least one: 149 units aside is one lane, 150 is two, which from
    // lane -1 leads to lane 1.
    const int lanes = std::max<int>(1, std::lround(std::abs(aside) / boatLaneWidth));
    return clampLane(lane_ + common::sign(aside) * lanes);
}

bool Boat::isBlocked(int lane) const {
    const bool crossesTheMiddle = lane * laneProgress() < -0.1;
    return disabledLane == lane || (disabledLane == 0 && crossesTheMiddle);
}

void Boat::steerTowards(double stageX) {
    if (state != State::driving && state != State::waiting) return;
    const int lane = laneAt(stageX);
    if (isBlocked(lane) || lane == targetLane_ || stopPosition_) return;

    lane_ = std::exchange(targetLane_, lane);
    app_.sounds.play_sound("boatNavigate");
    engineSound_.fade(turnVolume, 500ms);
    after(500ms, [this] { engineSound_.fade(cruiseVolume, 500ms); });
    if (state == State::waiting) speedUp();
    state = State::driving;
}

void Boat::avoid(const Obstacle& obstacle) {
    disabledLane = obstacle.disabledLane();
    const double aside = obstacle.x - x, ahead = y - obstacle.y;
    // The two outlines first meet head-on when the obstacle is about 110 units ahead. The default
    // stop takes 30 of them, so the boat rests about 80 short, still in contact, and the lane
    // stays disabled until it steers away.
    if (std::abs(aside) < 50 && ahead > 70) {
        if (targetLane_ != disabledLane) return;
        stop();
        state = State::waiting;
    } else if (aside != 0 && ahead > 20) {
        headFor(obstacle.disabledLane() - common::sign(aside));
        speedUp();
        state = State::driving;
    }
}

void Boat::stop(std::optional<double> atY, Callback onStopped) {
    stopPosition_ = atY.value_or(y - brakingDistance);
    stopCallback_ = std::move(onStopped);
    engineSound_.fade(idleVolume, 1000ms);
}

void Boat::start() {
    targetSpeed_ = defaultSpeed;
    engineSound_.fade(fullVolume, 500ms);
}

void Boat::speedUp() {
    // The smoothing never quite gets there: only the run up to a stop is at exactly this speed.
    if (speed_ == defaultSpeed) return;
    engineSound_.fade(fullVolume, 1000ms);
    targetSpeed_ = defaultSpeed;
    stopPosition_.reset();
    stopCallback_ = {};
}

void Boat::slowDown() {
    if (speed_ < defaultSpeed) return;
    targetSpeed_ = defaultSpeed / 2;
    engineSound_.fade(idleVolume, 1000ms);
}

}  // namespace ashvolo::boat
