// The motor boat: it cruises up the river, changes lanes when told to, stops where it must and seats three.
#pragma once

#include "core/app.hpp"
#include "minigames/boat/scenery.hpp"
#include "minigames/shared/sound_loop.hpp"

namespace ashvolo::boat {

class Boat final : public Group {
public:
    /// Touches steer only while it is driving, or waiting behind an obstacle.
    enum class State { driving, embarking, waiting, disembarking };

    struct Seat {
        Point position;
        Handle<Kid> kid{};
    };

    explicit Boat(App& app);

    State state = State::driving;
    std::array<Seat, 3> slots{{{{-5, -15}}, {{-5, -30}}, {{5, -25}}}};
    /// The lane of the obstacle that the boat is touching.
    std::optional<int> disabledLane;

    /// Null when the boat is full.
    Seat* getFreeSlot();
    int getNumKids() const;

    /// Where the boat is across the river, in lanes.
    double laneProgress() const { return (x - riverCenter) / boatLaneWidth; }
    int targetLane() const { return targetLane_; }
    /// In units a second; negative up the river.
    double speed() const { return speed_; }

    void update(double dt);

    /// Picks a lane by how far to the side of the boat `stageX` lies. On the boat itself means the middle.
    void steerTowards(double stageX);
    void headFor(int lane) { targetLane_ = clampLane(lane); }
    /// Waits behind an obstacle that lies dead ahead, and swerves from one that it brushes.
    void avoid(const Obstacle& obstacle);

    /// Comes to rest in its lane at that y, or a little further on.
    void stop(std::optional<double> atY = {}, Callback onStopped = {});
    /// Leaves a pending stop as it is.
    void start();
    /// Also calls off a pending stop, once the boat has begun to brake for it.
    void speedUp();
    void slowDown();

private:
    int laneAt(double stageX) const;
    bool isBlocked(int lane) const;
    void turn(double offset, double dt);
    void brake(double offset);

    App& app_;
    SoundLoop engineSound_;
    int lane_ = 0;  ///< Where the present manoeuvre began.
    int targetLane_ = 0;
    double speed_ = 0, targetSpeed_;
    std::optional<double> stopPosition_;
    Callback stopCallback_;
};

}  // namespace ashvolo::boat
