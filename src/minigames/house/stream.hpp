// The water from the hose. What is seen is a particle emitter; what puts the fires out is four invisible
// probes, shot in turn along the same arc.
#pragma once

#include "platform/display/emitter.hpp"
#include "platform/display/group.hpp"

namespace ashvolo::house {

class Stream : public Group {
public:
    explicit Stream(Engine& engine);

    /// Throws the water over `target`, the harder the farther off that is.
    void positionHose(Point target);
    /// One step of the water running out.
    void dieDown();
    void tick(double dt);

    Point nozzle() const { return emitter_->position(); }
    double angle() const { return emitter_->parameters.angle; }

private:
    void shootProbe();

    Handle<Snapshot> snapshot_;
    Handle<Emitter> emitter_;
    std::array<Handle<Node>, 4> probes_;
    size_t waterIdx_ = 0;   ///< The probe to shoot next.
    double spawnTime_ = 2;  ///< Seconds since the last shot.
};

}  // namespace ashvolo::house
