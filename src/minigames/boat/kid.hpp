// A stranded kid, seen from above, and the bubble in which it calls for help.
#pragma once

#include "platform/display/group.hpp"

namespace ashvolo::boat {

/// Lies beside its kid, not inside it, so that it neither turns nor hops along.
class SosBubble final : public Group {
public:
    SosBubble(Engine& engine, Point kid);
};

class Kid final : public Sprite {
public:
    Kid(Engine& engine, Point position);

    /// Until the kid jumps.
    Handle<SosBubble> bubble;
    bool drawAttention = true, lookAtBoat = true, lookAtPier = false;

    void update(const Node& boat, const Node* latestPier);
    /// A double hop on the spot, unless one is under way.
    void jump();
    /// Turns and leaps; 850 ms in all.
    void jumpOnPosition(Point target, Callback onLanded = {});
    void walkAlongPath(const std::vector<Point>& points, Duration duration, Callback onArrived = {});

private:
    Timer jumping_;
};

}  // namespace ashvolo::boat
